/*
 * Keeps each room's list of networked entities and tells its members about changes. Creating,
 * destroying and handing over an entity update the list before the message goes out, and only the
 * owner may do the last two. relay and frame pass traffic on without touching the list, and sync
 * sends the whole list to one client.
 */
#include "services/roomserver/EntityRouter.h"

#include <algorithm>

#include "netclient/messages/MessInstanceSync.h"

namespace roomserver {
namespace {

using namespace netclient::InternalMessages;

netclient::Bytes entityMessage(InternalMessageCodes code, const netclient::Bytes& data) {
    return netclient::DataMessage::Encode(static_cast<std::uint8_t>(code), 0, data);
}

}  // namespace

void EntityRouter::instantiate(const ServerClient& sender, MessNetEntityInstantiate entity) {
    Room* room = state_.roomFor(sender, "entity creation");
    if (!room) return;
    // The server assigns the id and the owner, replacing whatever the client sent in these fields.
    entity.NetID = ++state_.lastNetId;
    entity.OwnerClientId = sender.id;
    // Serialized before the entity is moved into the room's map, and after the id and owner are
    // set.
    const netclient::Bytes message = entityMessage(InternalMessageCodes::netEntityInstantiate, entity.Serialize());
    room->entities.insert_or_assign(entity.NetID, std::move(entity));
    outbox_.toRoom(*room, 0, message, DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void EntityRouter::destroy(const ServerClient& sender, const MessNetEntityDestroy& request) {
    Room* room = state_.roomFor(sender, "entity destruction");
    if (!room) return;
    const auto found = room->entities.find(request.NetId);
    // An unknown id and an entity of another client are both ignored without an answer.
    if (found == room->entities.end() || found->second.OwnerClientId != sender.id) return;
    room->entities.erase(found);
    announceDestroyed(*room, sender.id, request.NetId);
}

void EntityRouter::changeOwner(const ServerClient& sender, const MessNetEntityChangeOwner& request) {
    Room* room = state_.roomFor(sender, "owner change");
    if (!room) return;
    const auto found = room->entities.find(request.NetId);
    if (found == room->entities.end() || found->second.OwnerClientId != sender.id) return;
    // The new owner must be in the same room; otherwise the entity would belong to a client
    // outside it, and removeOwnedBy for a member would not find it.
    if (std::find(room->members.begin(), room->members.end(), request.Owner) == room->members.end()) return;
    found->second.OwnerClientId = request.Owner;
    MessNetEntityChangeOwner changed;
    changed.NetId = request.NetId;
    changed.Owner = request.Owner;
    outbox_.toRoom(*room, 0, entityMessage(InternalMessageCodes::netEntityChangeOwner, changed.Serialize()),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void EntityRouter::removeOwnedBy(Room& room, std::int32_t owner) {
    for (auto entity = room.entities.begin(); entity != room.entities.end();) {
        if (entity->second.OwnerClientId != owner) {
            ++entity;
            continue;
        }
        // The id is copied first, since erasing invalidates the iterator; erase returns the next
        // one, so the loop does not advance itself.
        const std::int32_t netId = entity->first;
        entity = room.entities.erase(entity);
        announceDestroyed(room, owner, netId);
    }
}

// `except` is the client left out: the one who asked for the destruction, or the owner whose
// entities are removed.
void EntityRouter::announceDestroyed(const Room& room, std::int32_t except, std::int32_t netId) {
    MessNetEntityDestroy destroyed;
    destroyed.NetId = netId;
    outbox_.toRoom(room, except, entityMessage(InternalMessageCodes::netEntityDestroy, destroyed.Serialize()),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void EntityRouter::sync(const ServerClient& sender) {
    Room* room = state_.roomFor(sender, "resynchronisation");
    if (!room) return;
    MessInstanceSync all;
    // The stored entities carry the current owner, because changeOwner updates them in place. An
    // empty room still gets an answer, with an empty list.
    for (const auto& [netId, entity] : room->entities) all.NetEntities.push_back(entity);
    outbox_.send(sender, InternalMessageCodes::instanceSync, 0, all.Serialize());
}

// The message goes out byte for byte, by the method and channel it came on, to the room without
// its sender.
void EntityRouter::relay(const ServerClient& sender, std::span<const std::uint8_t> message,
                         const engine::transport::IncomingMessage& arrived) {
    Room* room = state_.roomFor(sender, "entity message");
    if (!room) return;
    outbox_.toRoom(*room, sender.id, message, arrived.method, arrived.channel);
}

void EntityRouter::frame(const ServerClient& sender, const netclient::DataMessage& message,
                         const engine::transport::IncomingMessage& arrived) {
    Room* room = state_.roomFor(sender, "transform frame");
    if (!room) return;
    // The frame is built by hand as the code byte followed directly by the data; the external code
    // is not carried over. Without data only the code byte is sent.
    netclient::Bytes relayed{static_cast<std::uint8_t>(InternalMessageCodes::netEntityFrameTransform)};
    if (message.data) relayed.insert(relayed.end(), message.data->begin(), message.data->end());
    outbox_.toRoom(*room, sender.id, relayed, arrived.method, arrived.channel);
}

}  // namespace roomserver
