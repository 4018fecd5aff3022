#pragma once

#include <cstdint>
#include <string>

#include "netclient/messages/Bytes.h"
#include "netclient/transport/ConnectionStatus.h"
#include "netclient/transport/DeliveryMethod.h"

namespace netclient::transport {

enum class MessageKind : std::uint8_t {
    StatusChanged,  // the sending connection's status changed
    Data,           // a message from the server
};

// One entry of the peer's incoming queue.
struct IncomingMessage {
    MessageKind kind = MessageKind::Data;
    ConnectionHandle connection = 0;
    ConnectionStatus status = ConnectionStatus::Disconnected;  // StatusChanged: the new status
    std::string reason;                                        // StatusChanged to Disconnected: why
    // StatusChanged to Connected: the hail the server sent with its approval. Data: the message.
    Bytes data;
    DeliveryMethod method = DeliveryMethod::Unreliable;  // Data only
    int channel = 0;                                     // Data only: the sequence channel
};

}  // namespace netclient::transport
