#include "services/roomserver/EntityRouter.h"

#include "netclient/messages/MessInstanceSync.h"


namespace roomserver {
namespace {

using namespace netclient::InternalMessages;

netclient::Bytes entityMessage(InternalMessageCodes code, const netclient::Bytes& data) {
    return netclient::DataMessage::Encode(static_cast<std::uint8_t>(code), 0, data);
}

}  // namespace

void EntityRouter::instantiate(const ServerClient& sender, MessNetEntityInstantiate entity) {
    Room* room = _state.roomFor(sender, "entity creation");
    if (!room) return;
    entity.NetID = ++_state.lastNetId;
    entity.OwnerClientId = sender.id;
    const netclient::Bytes message = entityMessage(InternalMessageCodes::netEntityInstantiate, entity.Serialize());
    room->entities.insert_or_assign(entity.NetID, std::move(entity));
    _outbox.toRoom(*room, 0, message, DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void EntityRouter::destroy(const ServerClient& sender, const MessNetEntityDestroy& request) {
    Room* room = _state.roomFor(sender, "entity destruction");
    if (!room) return;
    const auto found = room->entities.find(request.NetId);
    if (found == room->entities.end() || found->second.OwnerClientId != sender.id) return;
    room->entities.erase(found);
    MessNetEntityDestroy destroyed;
    destroyed.NetId = request.NetId;
    _outbox.toRoom(*room, sender.id, entityMessage(InternalMessageCodes::netEntityDestroy, destroyed.Serialize()),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void EntityRouter::sync(const ServerClient& sender) {
    Room* room = _state.roomFor(sender, "resynchronisation");
    if (!room) return;
    MessInstanceSync all;
    for (const auto& [netId, entity] : room->entities) all.NetEntities.push_back(entity);
    _outbox.send(sender, InternalMessageCodes::instanceSync, 0, all.Serialize());
}

void EntityRouter::relay(const ServerClient& sender, std::span<const std::uint8_t> message,
                         const engine::transport::IncomingMessage& arrived) {
    Room* room = _state.roomFor(sender, "entity message");
    if (!room) return;
    _outbox.toRoom(*room, sender.id, message, arrived.method, arrived.channel);
}

void EntityRouter::frame(const ServerClient& sender, const netclient::DataMessage& message,
                         const engine::transport::IncomingMessage& arrived) {
    Room* room = _state.roomFor(sender, "transform frame");
    if (!room) return;
    netclient::Bytes relayed{static_cast<std::uint8_t>(InternalMessageCodes::netEntityFrameTransform)};
    if (message.data) relayed.insert(relayed.end(), message.data->begin(), message.data->end());
    _outbox.toRoom(*room, sender.id, relayed, arrived.method, arrived.channel);
}

}  // namespace roomserver
