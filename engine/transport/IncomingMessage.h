#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/transport/ConnectionId.h"
#include "engine/transport/ConnectionStatus.h"
#include "engine/transport/DeliveryMethod.h"

namespace engine::transport {

enum class MessageKind : std::uint8_t {
    StatusChanged,       // status (and, when Disconnected, reason) of the connection changed
    ConnectionApproval,  // a client asks to connect with the hail in data; answer with approve or deny
    Data,                // an application message in data, with its method and channel
};

// One entry of a peer's incoming queue.
struct IncomingMessage {
    MessageKind kind = MessageKind::Data;
    ConnectionId connection = 0;
    ConnectionStatus status = ConnectionStatus::Disconnected;  // StatusChanged: the new status
    std::string reason;                                        // StatusChanged to Disconnected: why
    // StatusChanged to Connected: the hail the other side sent (a client's connect hail, or a server's approval
    // hail). ConnectionApproval: the client's connect hail. Data: the message.
    std::vector<std::uint8_t> data;
    DeliveryMethod method = DeliveryMethod::Unreliable;  // Data only
    int channel = 0;                                     // Data only: the sequence channel
};

}  // namespace engine::transport
