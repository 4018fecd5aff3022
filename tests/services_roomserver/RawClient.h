#pragma once
// A client that speaks the room server's protocol by hand on a bare transport peer, so tests can see every byte
// the server sends, error codes included. Every wait is bounded.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/transport/Peer.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messaging/DataMessage.h"
#include "netclient/messaging/InternalMessageCodes.h"

namespace roomserver::testing {

using engine::transport::DeliveryMethod;
using netclient::Bytes;
using netclient::InternalMessageCodes;

inline constexpr auto kPatience = std::chrono::seconds(10);
inline constexpr const char* kApp = "RoomTest";

// The chat's hail payload: the player's id and name.
inline Bytes playerHail(std::int32_t id, std::string_view name) {
    netclient::BitOrvane hail;
    hail.WriteValue(id);
    hail.WriteValue(name);
    return hail.Data();
}

struct Arrived {
    netclient::DataMessage message;
    Bytes raw;
    DeliveryMethod method;
    int channel;
};

class RawClient {
public:
    // Connects with the connect hail bytes and returns the server's hail.
    static std::pair<std::unique_ptr<RawClient>, netclient::ServerHail> connect(std::uint16_t port, Bytes hail,
                                                                                std::string app = kApp) {
        auto client = std::unique_ptr<RawClient>(new RawClient(std::move(app), port, std::move(hail)));
        const auto status = client->awaitStatus(engine::transport::ConnectionStatus::Connected);
        return {std::move(client), netclient::ServerHail::Read(status.data)};
    }

    // Connected and accepted with the chat's hail; the confirmation is sent.
    static std::unique_ptr<RawClient> player(std::uint16_t port, std::int32_t id, std::string_view name) {
        auto connected = connect(port, netclient::ConnectHail::Encode(0, playerHail(id, name)));
        if (!connected.second.accepted) throw std::runtime_error("player was refused");
        std::unique_ptr<RawClient> client = std::move(connected.first);
        client->clientId = connected.second.clientId;
        client->send(InternalMessageCodes::ClientConnectConfirm, 0, {});
        return client;
    }

    std::int32_t clientId = 0;

    void send(InternalMessageCodes code, std::uint8_t externalCode, const Bytes& data,
              DeliveryMethod method = DeliveryMethod::ReliableOrdered, int channel = 20) {
        sendRaw(netclient::DataMessage::Encode(static_cast<std::uint8_t>(code), externalCode, data), method, channel);
    }
    void sendRaw(const Bytes& message, DeliveryMethod method = DeliveryMethod::ReliableOrdered, int channel = 20) {
        if (peer_.send(connection_, message, method, channel) != engine::transport::SendResult::Queued)
            throw std::runtime_error("raw send refused");
    }

    // The next data message with the internal code; others before it are dropped.
    Arrived next(InternalMessageCodes code) {
        const auto code8 = static_cast<std::uint8_t>(code);
        const engine::transport::IncomingMessage found = awaitData(
            [code8](const engine::transport::IncomingMessage& m) { return !m.data.empty() && m.data[0] == code8; });
        Arrived arrived{{}, found.data, found.method, found.channel};
        if (code != InternalMessageCodes::netEntityFrameTransform)
            arrived.message = netclient::DataMessage::Parse(found.data);
        return arrived;
    }
    // The next data message on the channel, as it arrived.
    engine::transport::IncomingMessage nextOn(int channel) {
        return awaitData([channel](const engine::transport::IncomingMessage& m) { return m.channel == channel; });
    }

    engine::transport::IncomingMessage awaitStatus(engine::transport::ConnectionStatus status) {
        return await([status](const engine::transport::IncomingMessage& m) {
            return m.kind == engine::transport::MessageKind::StatusChanged && m.status == status;
        });
    }

    engine::transport::ConnectionStatus status() const { return peer_.status(connection_); }
    void disconnect(std::string_view reason) { peer_.disconnect(connection_, reason); }

private:
    // The next queued message that satisfies wanted; earlier ones are dropped. Throws when none comes in time.
    template <class Wanted>
    engine::transport::IncomingMessage await(Wanted wanted) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            while (auto message = peer_.readMessage()) {
                if (wanted(*message)) return *message;
            }
            peer_.waitMessage(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("no such message arrived in time");
    }
    template <class Wanted>
    engine::transport::IncomingMessage awaitData(Wanted wanted) {
        return await([&wanted](const engine::transport::IncomingMessage& m) {
            return m.kind == engine::transport::MessageKind::Data && wanted(m);
        });
    }

    RawClient(std::string app, std::uint16_t port, Bytes hail) : peer_(config(std::move(app))) {
        if (!peer_.start()) throw std::runtime_error("raw client did not start");
        connection_ = peer_.connect("127.0.0.1", port, std::move(hail)).value();
    }

    static engine::transport::PeerConfig config(std::string app) {
        engine::transport::PeerConfig config;
        config.appIdentifier = std::move(app);
        return config;
    }

    engine::transport::Peer peer_;
    engine::transport::ConnectionId connection_ = 0;
};

}  // namespace roomserver::testing
