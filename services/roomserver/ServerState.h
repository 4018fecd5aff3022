#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "services/roomserver/Room.h"
#include "services/roomserver/ServerClient.h"

namespace roomserver {

// Everything the server knows; used by its service thread only.
struct ServerState {
    std::map<std::int32_t, ServerClient> clients;
    std::map<engine::transport::ConnectionId, std::int32_t> clientByConnection;
    std::map<std::int32_t, Room> rooms;
    std::int32_t lastClientId = 0;
    std::int32_t lastRoomId = 0;
    std::int32_t lastNetId = 0;

    // Whether a connected client goes by the name.
    bool nameConnected(std::string_view name) const;
    // Null for connections that are not (or no longer) clients.
    ServerClient* clientOn(engine::transport::ConnectionId connection);
    // The client's room, or null outside any.
    Room* roomOf(const ServerClient& client);
    // The same for a command that needs a room; outside one it logs that the command was ignored.
    Room* roomFor(const ServerClient& client, std::string_view command);
};

}  // namespace roomserver
