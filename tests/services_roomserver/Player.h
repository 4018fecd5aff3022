#pragma once
// A game client on the real client library and transport, as a host drives it: it ticks the connection and, while
// waiting for something, sleeps on its peer's incoming queue. Every wait is bounded.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "netclient/bits/BitOrvane.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/enet/EnetClientPeer.h"
#include "netclient/messages/ChatMessage.h"

namespace roomserver::testing {

struct GameMessage {
    std::uint8_t code;
    netclient::Bytes data;
};

class Player {
public:
    Player(std::uint16_t port, std::string app, std::int32_t playerId, std::string name, float lossPercent = 0)
        : playerId_(playerId), name_(std::move(name)) {
        config.ServerIp = "127.0.0.1";
        config.ServerPort = port;
        config.AppName = std::move(app);
        config.SimulateLoss = lossPercent;
        open();
    }

    // Replaces the connection object by a new one, as a host does when its scene is built again.
    void open() {
        connection_.reset();
        peer_ = nullptr;
        connection_ = std::make_unique<netclient::OrvaneConnection>(
            config, [this](const netclient::transport::PeerSettings& settings) {
                auto peer = std::make_unique<netclient::enet::EnetClientPeer>(settings);
                peer_ = peer.get();
                return peer;
            });
        netclient::OrvaneEvents& events = connection_->Events;
        events.OnOrvaneConnect.Subscribe([this](const std::optional<netclient::Bytes>&) { ++connects; });
        events.OnOrvaneDisconnect.Subscribe([this] { ++disconnects; });
        events.OnOrvaneIncommingMessage.Subscribe(
            [this](std::uint8_t code, const std::optional<netclient::Bytes>& data) {
                messages.push_back({code, data.value_or(netclient::Bytes{})});
            });
        events.OnOrvaneInstancesList.Subscribe([this](const std::optional<std::vector<netclient::InstanceInfo>>& list) {
            rooms = list.value_or(std::vector<netclient::InstanceInfo>{});
            ++lists;
        });
        connection_->Api.Chat.OnChatMessage.Subscribe(
            [this](const netclient::InternalMessages::ChatMessage& line) { lines.push_back(line); });
    }

    netclient::OrvaneConnection& connection() { return *connection_; }
    netclient::OrvaneApi& api() { return connection_->Api; }
    netclient::enet::EnetClientPeer* peer() { return peer_; }

    // Connects with the chat's hail (player id and name).
    void connect() {
        netclient::BitOrvane hail;
        hail.WriteValue(playerId_);
        hail.WriteValue(std::string_view(name_));
        connection_->Connect(hail);
    }
    bool connectAndWait() {
        connect();
        return pumpUntil([this] { return api().Transport.IsConnected; });
    }

    // Ticks until done() holds; false when it does not within the patience.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (peer_) peer_->WaitMessage(std::chrono::milliseconds(5));
            connection_->EngineCalls.Tick(0.005f);
        }
        return true;
    }

    netclient::Config config;
    int connects = 0;
    int disconnects = 0;
    int lists = 0;
    std::vector<GameMessage> messages;
    std::vector<netclient::InstanceInfo> rooms;
    std::vector<netclient::InternalMessages::ChatMessage> lines;

private:
    std::int32_t playerId_;
    std::string name_;
    netclient::enet::EnetClientPeer* peer_ = nullptr;
    std::unique_ptr<netclient::OrvaneConnection> connection_;
};

}  // namespace roomserver::testing
