#pragma once

#include <cstdint>

namespace netclient::transport {

using ConnectionHandle = std::uint32_t;

enum class ConnectionStatus : std::uint8_t {
    Connecting,     // asked for, not yet approved by the server
    Connected,      // approved: data flows both ways
    Disconnecting,  // closing; what was queued still goes out
    Disconnected,   // closed, with a reason; also the status of unknown handles
};

}  // namespace netclient::transport
