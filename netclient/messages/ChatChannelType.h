#pragma once

#include <cstdint>

namespace netclient {

// The channel of an incoming chat message.
enum class ChatChannelType : std::uint8_t {
    Instance = 0,
    World = 1,
    System = 2,
    ServerSystem = 3,
    Custom = 4,
    Private = 5,
};

}  // namespace netclient
