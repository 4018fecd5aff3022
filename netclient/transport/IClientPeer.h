#pragma once
// The client side of the reliable-UDP messaging peer, as the connection uses it. The peer runs its own network
// thread, which fills the incoming queue; every call here comes from the main thread. Destroying the peer closes
// its connections and ends its thread and socket.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "netclient/messages/Bytes.h"
#include "netclient/transport/ConnectionStatus.h"
#include "netclient/transport/DeliveryMethod.h"
#include "netclient/transport/IMessageCipher.h"
#include "netclient/transport/IncomingMessage.h"
#include "netclient/transport/PeerStatistics.h"
#include "netclient/transport/SendResult.h"

namespace netclient::transport {

class IClientPeer {
public:
    virtual ~IClientPeer() = default;

    // Readies the peer; calling it again does nothing. False when it cannot run (no socket).
    virtual bool Start() = 0;
    // Asks host:port for a connection with the hail. The new handle, or nothing when the peer refuses: a
    // connection or handshake with that address exists, or the host does not resolve.
    virtual std::optional<ConnectionHandle> Connect(const std::string& host, int port, const Bytes& hail) = 0;
    virtual ConnectionStatus Status(ConnectionHandle connection) const = 0;
    // Closes the connection; the server sees the reason.
    virtual void Disconnect(ConnectionHandle connection, std::string_view reason) = 0;
    // Queues one message; refused as SendResult says.
    virtual SendResult Send(ConnectionHandle connection, std::span<const std::uint8_t> message, DeliveryMethod method,
                            int channel) = 0;
    // The oldest incoming message, or nothing when the queue is empty. Never blocks.
    virtual std::optional<IncomingMessage> ReadMessage() = 0;
    virtual PeerStatistics Statistics(ConnectionHandle connection) const = 0;
    // The cipher keyed by the text.
    virtual std::unique_ptr<IMessageCipher> CreateCipher(std::string_view keyText) const = 0;
};

}  // namespace netclient::transport
