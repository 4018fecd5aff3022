#pragma once
// An in-memory client peer: it records what the connection asks of it in its FakeNetwork and hands back what was
// queued there, so the library's bytes can be checked exactly without a network. It keeps the channel rule of the
// real peer and refuses sends while the network's status is not Connected.

#include <memory>

#include "netclient/testing/FakeNetwork.h"
#include "netclient/transport/IClientPeer.h"
#include "netclient/transport/PeerFactory.h"

namespace netclient::testing {

class FakePeer : public transport::IClientPeer {
public:
    explicit FakePeer(std::shared_ptr<FakeNetwork> network);
    ~FakePeer() override;

    bool Start() override;
    std::optional<transport::ConnectionHandle> Connect(const std::string& host, int port, const Bytes& hail) override;
    transport::ConnectionStatus Status(transport::ConnectionHandle) const override;
    void Disconnect(transport::ConnectionHandle, std::string_view reason) override;
    transport::SendResult Send(transport::ConnectionHandle, std::span<const std::uint8_t> message,
                               transport::DeliveryMethod method, int channel) override;
    std::optional<transport::IncomingMessage> ReadMessage() override;
    transport::PeerStatistics Statistics(transport::ConnectionHandle) const override;
    // A FakeCipher; the key text is recorded.
    std::unique_ptr<transport::IMessageCipher> CreateCipher(std::string_view keyText) const override;

private:
    std::shared_ptr<FakeNetwork> network_;
};

// A factory of fake peers on one network, recording the settings of each peer made.
transport::PeerFactory fakePeers(std::shared_ptr<FakeNetwork> network);

}  // namespace netclient::testing
