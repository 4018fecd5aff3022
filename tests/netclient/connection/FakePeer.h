/*
 * Replaces the network with shared lists and flags. fakePeers() yields the factory handed to a
 * connection; each FakePeer it makes holds no state beyond a pointer to the FakeNetwork, where its
 * calls are recorded. In the other direction a test queues messages with accept(), queueStatus()
 * or queueData(), and ReadMessage() gives them out in that order. Status and queued messages are
 * independent: setting one doesn't produce the other, except in accept(), which does both.
 */
#pragma once
// An in-memory client peer: it records what the connection asks of it and hands back what the test queued, so the
// library's bytes can be checked exactly without a network. Its state lives in a FakeNetwork that outlives the peer,
// so a test can also see the peer being destroyed.

#include "netclient/connection/ServerHail.h"
#include "netclient/transport/IClientPeer.h"
#include "netclient/transport/PeerFactory.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace netclient::testing {

struct SentMessage {
    // A copy of the bytes, since Send receives a span that need not outlive the call.
    Bytes bytes;
    transport::DeliveryMethod method;
    int channel;
};

struct ConnectCall {
    std::string host;
    int port;
    Bytes hail;
};

// The fake's cipher: a marker byte, then every byte flipped by 0x5A; anything without the marker does not decrypt.
class FakeCipher : public transport::IMessageCipher {
public:
    // Lets a test tell sealed bytes from plain ones, and gives Decrypt a way to fail.
    static constexpr std::uint8_t kMarker = 0xEE;

    Bytes Encrypt(std::span<const std::uint8_t> message) const override {
        Bytes sealed{kMarker};
        // XOR undoes itself, so Decrypt applies the same step: 0x01 is sealed as EE 5B and opens
        // to 0x01 again.
        for (std::uint8_t b : message) sealed.push_back(b ^ 0x5A);
        return sealed;
    }
    std::optional<Bytes> Decrypt(std::span<const std::uint8_t> ciphertext) const override {
        // The emptiness check must come first, as it guards the index. A lone marker passes and
        // opens to empty bytes, which is different from failing.
        if (ciphertext.empty() || ciphertext[0] != kMarker) return std::nullopt;
        Bytes opened;
        for (std::uint8_t b : ciphertext.subspan(1)) opened.push_back(b ^ 0x5A);
        return opened;
    }
};

struct FakeNetwork {
    // Made with
    std::vector<transport::PeerSettings> peersMade;
    bool peerAlive = false;
    bool failToStart = false;
    // Asked
    std::vector<ConnectCall> connects;
    // The attempt is still recorded in `connects`; just the handle is withheld and the status left
    // alone.
    bool refuseConnect = false;
    std::vector<std::string> disconnects;
    std::vector<SentMessage> sent;
    std::vector<std::string> cipherKeys;
    // Reported
    transport::ConnectionStatus status = transport::ConnectionStatus::Disconnected;
    transport::PeerStatistics statistics;
    std::deque<transport::IncomingMessage> incoming;

    // One fixed handle is enough because a fake has one link; the peer's methods ignore the handle
    // they are given.
    static constexpr transport::ConnectionHandle kHandle = 1;

    // Queues the notification without touching `status`, so a test that needs Status() to agree
    // must set it too.
    void queueStatus(transport::ConnectionStatus newStatus, Bytes hail = {}, std::string reason = {}) {
        transport::IncomingMessage message;
        message.kind = transport::MessageKind::StatusChanged;
        message.connection = kHandle;
        message.status = newStatus;
        message.data = std::move(hail);
        message.reason = std::move(reason);
        incoming.push_back(std::move(message));
    }
    // The server accepts: the status turns Connected and its hail is queued.
    void accept(std::int32_t clientId, DataView payload = std::nullopt) {
        // Set before the hail is read, because Send refuses anything while the status isn't
        // Connected and the client confirms during that read.
        status = transport::ConnectionStatus::Connected;
        queueStatus(transport::ConnectionStatus::Connected, ServerHail::Accept(clientId, payload));
    }
    // Takes the whole message including its header, and stamps it with the status at the time of
    // queuing.
    void queueData(Bytes bytes, int channel = 0) {
        transport::IncomingMessage message;
        message.kind = transport::MessageKind::Data;
        message.connection = kHandle;
        message.status = status;
        message.data = std::move(bytes);
        message.method = transport::DeliveryMethod::ReliableOrdered;
        message.channel = channel;
        incoming.push_back(std::move(message));
    }
};

class FakePeer : public transport::IClientPeer {
public:
    explicit FakePeer(std::shared_ptr<FakeNetwork> network) : _network(std::move(network)) {
        _network->peerAlive = true;
    }
    ~FakePeer() override { _network->peerAlive = false; }

    bool Start() override { return !_network->failToStart; }
    std::optional<transport::ConnectionHandle> Connect(const std::string& host, int port, const Bytes& hail) override {
        _network->connects.push_back({host, port, hail});
        if (_network->refuseConnect) return std::nullopt;
        // Stays Connecting until the test calls accept() or changes the status itself.
        _network->status = transport::ConnectionStatus::Connecting;
        return FakeNetwork::kHandle;
    }
    transport::ConnectionStatus Status(transport::ConnectionHandle) const override { return _network->status; }
    void Disconnect(transport::ConnectionHandle, std::string_view reason) override {
        _network->disconnects.emplace_back(reason);
        // No Disconnected message is queued here, so the client learns of the end only if the test
        // queues one.
        _network->status = transport::ConnectionStatus::Disconnecting;
    }
    transport::SendResult Send(transport::ConnectionHandle, std::span<const std::uint8_t> message,
                               transport::DeliveryMethod method, int channel) override {
        // The channel is checked before the link, so a bad channel is reported even when
        // unconnected. Neither refusal is added to `sent`.
        if (!transport::channelAllowed(method, channel)) return transport::SendResult::BadChannel;
        if (_network->status != transport::ConnectionStatus::Connected) return transport::SendResult::NotConnected;
        _network->sent.push_back({{message.begin(), message.end()}, method, channel});
        return transport::SendResult::Queued;
    }
    std::optional<transport::IncomingMessage> ReadMessage() override {
        // An absent result tells the reader that the queue is drained.
        if (_network->incoming.empty()) return std::nullopt;
        transport::IncomingMessage message = std::move(_network->incoming.front());
        _network->incoming.pop_front();
        return message;
    }
    transport::PeerStatistics Statistics(transport::ConnectionHandle) const override { return _network->statistics; }
    std::unique_ptr<transport::IMessageCipher> CreateCipher(std::string_view keyText) const override {
        // Recording from a const method works because constness covers the shared pointer, not the
        // FakeNetwork behind it.
        _network->cipherKeys.emplace_back(keyText);
        return std::make_unique<FakeCipher>();
    }

private:
    std::shared_ptr<FakeNetwork> _network;
};

inline transport::PeerFactory fakePeers(std::shared_ptr<FakeNetwork> network) {
    // The pointer is captured by value, so the factory keeps the network alive and every peer it
    // makes reports to the same one.
    return [network](const transport::PeerSettings& settings) {
        network->peersMade.push_back(settings);
        return std::make_unique<FakePeer>(network);
    };
}

}  // namespace netclient::testing
