/*
 * Forwards the peer interface to a shared FakeNetwork: calls are recorded there, and answers come
 * from its flags, status and queue. The peer keeps no other state, so a test steers it entirely
 * through the network.
 */
#include "netclient/testing/FakePeer.h"

#include <utility>

#include "netclient/testing/FakeCipher.h"

namespace netclient::testing {

// The flag is not a count: with two peers on one network, the latest construction or destruction
// decides it.
FakePeer::FakePeer(std::shared_ptr<FakeNetwork> network) : network_(std::move(network)) { network_->peerAlive = true; }

FakePeer::~FakePeer() { network_->peerAlive = false; }

bool FakePeer::Start() { return !network_->failToStart; }

std::optional<transport::ConnectionHandle> FakePeer::Connect(const std::string& host, int port, const Bytes& hail) {
    // Recorded before the refusal, so refused attempts show up too.
    network_->connects.push_back({host, port, hail});
    if (network_->refuseConnect) return std::nullopt;
    // Stays Connecting until the test calls accept or sets another status.
    network_->status = transport::ConnectionStatus::Connecting;
    return FakeNetwork::kHandle;
}

transport::ConnectionStatus FakePeer::Status(transport::ConnectionHandle) const { return network_->status; }

void FakePeer::Disconnect(transport::ConnectionHandle, std::string_view reason) {
    network_->disconnects.emplace_back(reason);
    // No status message is queued here; a test queues the closing itself.
    network_->status = transport::ConnectionStatus::Disconnecting;
}

transport::SendResult FakePeer::Send(transport::ConnectionHandle, std::span<const std::uint8_t> message,
                                     transport::DeliveryMethod method, int channel) {
    // The channel is checked first: Unreliable on channel 1 gives BadChannel even while
    // disconnected.
    if (!transport::channelAllowed(method, channel)) return transport::SendResult::BadChannel;
    if (network_->status != transport::ConnectionStatus::Connected) return transport::SendResult::NotConnected;
    network_->sent.push_back({{message.begin(), message.end()}, method, channel});
    return transport::SendResult::Queued;
}

std::optional<transport::IncomingMessage> FakePeer::ReadMessage() {
    if (network_->incoming.empty()) return std::nullopt;
    transport::IncomingMessage message = std::move(network_->incoming.front());
    network_->incoming.pop_front();
    return message;
}

transport::PeerStatistics FakePeer::Statistics(transport::ConnectionHandle) const { return network_->statistics; }

std::unique_ptr<transport::IMessageCipher> FakePeer::CreateCipher(std::string_view keyText) const {
    // Allowed in a const method because only the pointer is const here, not the network it points
    // to.
    network_->cipherKeys.emplace_back(keyText);
    return std::make_unique<FakeCipher>();
}

transport::PeerFactory fakePeers(std::shared_ptr<FakeNetwork> network) {
    // The factory holds its own share of the network, which therefore lives as long as the factory
    // or a peer does.
    return [network](const transport::PeerSettings& settings) {
        network->peersMade.push_back(settings);
        return std::make_unique<FakePeer>(network);
    };
}

}  // namespace netclient::testing
