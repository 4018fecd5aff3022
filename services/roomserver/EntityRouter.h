#pragma once
// The networked entities of each room: the server names each new entity and its owner, keeps its record for
// resynchronisations, hands entities from owner to owner, ends a leaving member's entities, and passes entity
// traffic on to the other members of the room.

#include <span>

#include "engine/transport/IncomingMessage.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messaging/DataMessage.h"
#include "services/roomserver/Outbox.h"
#include "services/roomserver/ServerState.h"

namespace roomserver {

class EntityRouter {
public:
    EntityRouter(ServerState& state, Outbox& outbox) : state_(state), outbox_(outbox) {}

    // 210: the entity gets the next net id and the sender as owner; every member hears of it, the sender included
    // (that is its answer).
    void instantiate(const ServerClient& sender, netclient::InternalMessages::MessNetEntityInstantiate entity);
    // 212: the owner destroyed its entity; the others are told.
    void destroy(const ServerClient& sender, const netclient::InternalMessages::MessNetEntityDestroy& request);
    // 215 from the owner: the entity passes to the named member of the room, and every member hears of it (that
    // is the sender's answer). A request for an entity the sender does not own, or for a client outside the room,
    // is ignored.
    void changeOwner(const ServerClient& sender, const netclient::InternalMessages::MessNetEntityChangeOwner& request);
    // The entities that the client owns in the room end with its membership; the other members are told (212).
    void removeOwnedBy(Room& room, std::int32_t owner);
    // 203: every entity of the room.
    void sync(const ServerClient& sender);
    // 2, 3 and 216: passed on unchanged to the other members, as they arrived.
    void relay(const ServerClient& sender, std::span<const std::uint8_t> message,
               const engine::transport::IncomingMessage& arrived);
    // 214: the frame the sender wrote behind an ordinary header goes to the others behind its code alone.
    void frame(const ServerClient& sender, const netclient::DataMessage& message,
               const engine::transport::IncomingMessage& arrived);

private:
    // 212 to every member of the room but `except`.
    void announceDestroyed(const Room& room, std::int32_t except, std::int32_t netId);

    ServerState& state_;
    Outbox& outbox_;
};

}  // namespace roomserver
