#pragma once
// Owns the connection's client peer: sets it up at the first request, makes connect and registration requests,
// and pumps its incoming queue on the host's thread at the start of every Tick. The peer is shut down when the
// connection is destroyed.

#include <cstdint>
#include <memory>
#include <optional>

#include "netclient/messages/Bytes.h"
#include "netclient/messaging/DataView.h"
#include "netclient/messaging/MessageSender.h"
#include "netclient/messaging/MessageSeparator.h"
#include "netclient/transport/IClientPeer.h"
#include "netclient/transport/PeerFactory.h"

namespace netclient {

class OrvaneConnection;

class NetworkCore {
public:
    NetworkCore(OrvaneConnection& connection, transport::PeerFactory makePeer);
    NetworkCore(const NetworkCore&) = delete;
    NetworkCore& operator=(const NetworkCore&) = delete;

    // Seconds the reconnect timer waits.
    float reconnectTime = 10;

    // A connect (ConnectHail::kConnect) or registration (kRegistration) request with the payload. While connected
    // it only warns; a payload too long for the hail is refused with an error.
    void request(std::uint8_t mode, DataView payload);
    // Asks the peer to close the current link with the reason "Bye".
    void disconnect();

    // True when a peer exists and its current link is connected.
    bool Connected() const;
    // Once more than reconnectTime seconds of Ticks have passed, makes a connect request with the payload of the
    // last one.
    void Reconnect();

    // What the send path and the statistics read; each is absent until the step that makes it.
    transport::IClientPeer* peer() const { return peer_.get(); }
    const std::optional<transport::ConnectionHandle>& netConnection() const { return netConnection_; }
    const transport::IMessageCipher* key() const { return key_.get(); }
    MessageSender& messageSender() { return sender_; }
    // The figures of the current link; all zero without one.
    transport::PeerStatistics statistics() const;

private:
    // False when the request must end here because the link is up.
    bool setUpPeer();
    void pump(float deltaTime);
    void readStatus(const transport::IncomingMessage& message);
    void readServerHail(const Bytes& hail);

    OrvaneConnection& _connection;
    transport::PeerFactory makePeer_;
    std::unique_ptr<transport::IClientPeer> peer_;
    std::optional<transport::ConnectionHandle> netConnection_;
    MessageSeparator separator_;
    bool _running = false;
    MessageSender sender_;
    std::optional<Bytes> _connectData;
    std::unique_ptr<transport::IMessageCipher> key_;
    float reconnectElapsed_ = 0;
};

}  // namespace netclient
