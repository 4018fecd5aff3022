#pragma once

#include <cstdint>

namespace engine::transport {

enum class SendResult : std::uint8_t {
    Queued,        // handed to the network; reliable methods will deliver it
    BadChannel,    // the channel is out of range or not allowed for the method; nothing was sent
    NotConnected,  // the connection is unknown or not connected; nothing was sent
};

}  // namespace engine::transport
