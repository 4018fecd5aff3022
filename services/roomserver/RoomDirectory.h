#pragma once
// The room commands: list, create, enter, leave, client lists, owners. A refused request is answered with internal
// code 250 and the reason (ErrorCodes) as external code.

#include <cstdint>

#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "netclient/messaging/ErrorCodes.h"
#include "services/roomserver/EntityRouter.h"
#include "services/roomserver/Outbox.h"
#include "services/roomserver/ServerState.h"

namespace roomserver {

class RoomDirectory {
public:
    RoomDirectory(ServerState& state, Outbox& outbox, EntityRouter& entities, std::uint8_t frameRate)
        : state_(state), outbox_(outbox), entities_(entities), frameRate_(frameRate) {}

    // 201: the visible rooms.
    void list(const ServerClient& client);
    // 200: a new room owned by the client, which enters it at once.
    void create(ServerClient& client, const netclient::InternalMessages::MessInstanceCreate& request);
    // 202: enters the room, leaving the current one first.
    void enter(ServerClient& client, const netclient::InternalMessages::MessInstanceEnter& request);
    // 199 (the client took in its new room) and 204: the other members.
    void sendClients(const ServerClient& client);
    // 207: leaves the current room and says so.
    void exit(ServerClient& client);
    // Takes the client out of its room: its entities end, the others are told, an empty room closes, a new owner
    // is named.
    void leave(ServerClient& client);

private:
    void join(ServerClient& client, Room& room, const std::optional<netclient::Bytes>& data);
    void refuse(const ServerClient& client, netclient::ErrorCodes reason);

    ServerState& state_;
    Outbox& outbox_;
    EntityRouter& entities_;
    std::uint8_t frameRate_;
};

}  // namespace roomserver
