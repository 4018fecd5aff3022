#pragma once

#include <cstdint>

namespace netclient::transport {

enum class SendResult : std::uint8_t {
    Queued,        // on its way
    BadChannel,    // the channel is not allowed for the method (channelAllowed); nothing was sent
    NotConnected,  // the connection is not connected; nothing was sent
};

}  // namespace netclient::transport
