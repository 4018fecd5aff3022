#pragma once

#include <cstdint>

namespace netclient::TessmoorCommon {

// The sample server's entity commands.
enum class NetEntityCommand : std::uint8_t {
    syncTransform = 1,
};

}  // namespace netclient::TessmoorCommon
