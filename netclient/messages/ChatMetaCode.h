#pragma once

#include <cstdint>

namespace netclient {

// What a chat channel's meta message announces.
enum class ChatMetaCode : std::uint8_t {
    Join = 0,
    Close = 1,
};

}  // namespace netclient
