#pragma once
// Loopback peers for the transport tests: every wait is bounded, so a lost message fails the test instead of
// hanging it.

#include <chrono>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/transport/Peer.h"

namespace engine::transport::testing {

// Longer than a lost datagram's whole run of resends, so only a dropped connection fails a wait.
inline constexpr auto kPatience = std::chrono::seconds(30);
inline constexpr const char* kApp = "TestApp";

inline PeerConfig serverConfig(std::string app = kApp) {
    PeerConfig config;
    config.appIdentifier = std::move(app);
    config.acceptIncoming = true;
    return config;
}

inline PeerConfig clientConfig(std::string app = kApp) {
    PeerConfig config;
    config.appIdentifier = std::move(app);
    return config;
}

// The next queued message that satisfies the predicate; earlier ones are dropped. Throws when none comes in time.
inline IncomingMessage awaitMessage(Peer& peer, const std::function<bool(const IncomingMessage&)>& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        while (auto message = peer.readMessage()) {
            if (wanted(*message)) return *message;
        }
        peer.waitMessage(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("no such message arrived in time");
}

inline IncomingMessage awaitStatus(Peer& peer, ConnectionStatus status) {
    return awaitMessage(peer, [status](const IncomingMessage& m) {
        return m.kind == MessageKind::StatusChanged && m.status == status;
    });
}

inline IncomingMessage awaitData(Peer& peer) {
    return awaitMessage(peer, [](const IncomingMessage& m) { return m.kind == MessageKind::Data; });
}

// A started server and client with one approved connection between them.
struct ConnectedPair {
    Peer server;
    Peer client;
    ConnectionId atServer = 0;
    ConnectionId atClient = 0;

    explicit ConnectedPair(PeerConfig serverSide = serverConfig(), PeerConfig clientSide = clientConfig())
        : server(std::move(serverSide)), client(std::move(clientSide)) {
        if (!server.start() || !client.start()) throw std::runtime_error("peers did not start");
        atClient = client.connect("127.0.0.1", server.port(), {}).value();
        atServer = awaitMessage(server, [](const IncomingMessage& m) {
                       return m.kind == MessageKind::ConnectionApproval;
                   }).connection;
        server.approve(atServer, {});
        awaitStatus(client, ConnectionStatus::Connected);
        awaitStatus(server, ConnectionStatus::Connected);
    }
};

}  // namespace engine::transport::testing
