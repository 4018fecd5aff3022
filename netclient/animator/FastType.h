#pragma once

#include <cstdint>

namespace netclient {

// The type of an animator slot; 0 for a slot never registered.
enum class FastType : std::uint8_t {
    _float = 1,
    _bool = 2,
    _trigger = 3,
    _int = 4,
};

}  // namespace netclient
