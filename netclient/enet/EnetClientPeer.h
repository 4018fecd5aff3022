#pragma once
// The client peer of a connection on the engine's reliable-UDP transport. Its socket opens at the first connect,
// bound to the loopback interface when the server is on this machine, so local play opens nothing on the network.

#include <chrono>
#include <memory>

#include "engine/transport/Peer.h"
#include "netclient/transport/IClientPeer.h"
#include "netclient/transport/PeerFactory.h"
#include "netclient/transport/PeerSettings.h"

namespace netclient::enet {

class EnetClientPeer : public transport::IClientPeer {
public:
    explicit EnetClientPeer(transport::PeerSettings settings) : settings_(std::move(settings)) {}
    // Closes the link with the reason "Bye", then ends the network thread and closes the socket.
    ~EnetClientPeer() override;

    // Makes an EnetClientPeer for each connection.
    static transport::PeerFactory Factory();

    bool Start() override { return true; }
    // Also nothing when the port is out of range or the socket cannot be opened.
    std::optional<transport::ConnectionHandle> Connect(const std::string& host, int port, const Bytes& hail) override;
    transport::ConnectionStatus Status(transport::ConnectionHandle connection) const override;
    void Disconnect(transport::ConnectionHandle connection, std::string_view reason) override;
    transport::SendResult Send(transport::ConnectionHandle connection, std::span<const std::uint8_t> message,
                               transport::DeliveryMethod method, int channel) override;
    std::optional<transport::IncomingMessage> ReadMessage() override;
    transport::PeerStatistics Statistics(transport::ConnectionHandle connection) const override;
    std::unique_ptr<transport::IMessageCipher> CreateCipher(std::string_view keyText) const override;

    // Blocks until a message is queued or the timeout passes, for hosts that have nothing else to do; true when one
    // is queued. False at once before the first connect.
    bool WaitMessage(std::chrono::milliseconds timeout);

private:
    transport::PeerSettings settings_;
    std::unique_ptr<engine::transport::Peer> peer_;
};

}  // namespace netclient::enet
