#pragma once

#include <cstdint>

namespace engine::transport {

// Where a connection stands. A peer reports every change as a status message.
enum class ConnectionStatus : std::uint8_t {
    InitiatedConnect,           // we asked to connect and wait for the other side's approval
    RespondedAwaitingApproval,  // a client's connect request arrived; the application must approve or deny it
    Connected,                  // approved: data flows both ways
    Disconnecting,              // we asked to close; queued messages still go out
    Disconnected,               // closed, with a reason text; also the status of every unknown id
};

}  // namespace engine::transport
