#pragma once
// The reference room server: it admits clients whose application identifier matches, answers their hails, keeps
// rooms, relays chat lines and room messages, and routes entity traffic. It serves on its own thread from start()
// to stop(), so tests can run it in-process.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/transport/IncomingMessage.h"
#include "engine/transport/Peer.h"
#include "services/roomserver/ChatRelay.h"
#include "services/roomserver/ConnectionGuard.h"
#include "services/roomserver/EntityRouter.h"
#include "services/roomserver/Outbox.h"
#include "services/roomserver/RoomDirectory.h"
#include "services/roomserver/RoomServerConfig.h"
#include "services/roomserver/ServerState.h"

namespace roomserver {

class RoomServer {
public:
    explicit RoomServer(RoomServerConfig config);
    // Stops the server.
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Opens the socket and starts serving. False when the address cannot be bound.
    bool start();
    // Tells every client "Server stopping", ends the service thread and closes the socket. Does nothing when the
    // server does not run.
    void stop();
    // The bound UDP port; 0 when the server does not run.
    std::uint16_t port() const { return peer_.port(); }

private:
    void serve();
    void handle(const engine::transport::IncomingMessage& message);
    void admit(engine::transport::ConnectionId connection, const netclient::Bytes& hail);
    // Answers the connect request with the refusal code and text, then closes the connection.
    void refuse(engine::transport::ConnectionId connection, std::uint8_t code, const char* reason);
    // Closes the connections past a limit of the guard; at most a few times a second.
    void dropOverdue();
    void dismiss(engine::transport::ConnectionId connection, const std::string& reason);
    void dispatch(ServerClient& client, const engine::transport::IncomingMessage& message);

    RoomServerConfig config_;
    engine::transport::Peer peer_;
    ServerState state_;
    Outbox outbox_;
    EntityRouter entities_;
    RoomDirectory rooms_;
    ChatRelay chat_;
    ConnectionGuard guard_;
    std::chrono::steady_clock::time_point nextSweep_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace roomserver
