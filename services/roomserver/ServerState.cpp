/*
 * Finds clients by name or connection and rooms by the id their client carries. A connection
 * resolves in two lookups, first to a client id and then to the client. The lookups use find
 * rather than the index operator, so a miss inserts nothing and ends in null.
 */
#include "services/roomserver/ServerState.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace roomserver {

bool ServerState::nameConnected(std::string_view name) const {
    // Clients are keyed by id, so a name takes a full scan.
    return std::any_of(clients.begin(), clients.end(), [&](const auto& entry) { return entry.second.name == name; });
}

ServerClient* ServerState::clientOn(engine::transport::ConnectionId connection) {
    const auto id = clientByConnection.find(connection);
    if (id == clientByConnection.end()) return nullptr;
    const auto client = clients.find(id->second);
    return client == clients.end() ? nullptr : &client->second;
}

Room* ServerState::roomOf(const ServerClient& client) {
    const auto room = rooms.find(client.room);
    return room == rooms.end() ? nullptr : &room->second;
}

Room* ServerState::roomFor(const ServerClient& client, std::string_view command) {
    Room* room = roomOf(client);
    if (!room)
        engine::Log::warning("roomserver: " + std::string(command) + " from client " + std::to_string(client.id) +
                             " ignored outside a room");
    return room;
}

}  // namespace roomserver
