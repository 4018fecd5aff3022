/*
 * Carries out the room commands on the shared ServerState and answers through the outbox. Creating
 * and entering both go through leave() and then join(), so a client is in one room at most. These
 * two change the member lists here and keep them in step with the client's own room id. Leaving
 * also ends the client's entities and closes the room or hands it on.
 */
#include "services/roomserver/RoomDirectory.h"

#include <algorithm>
#include <string>

#include "netclient/messages/MessClientBaseInfo.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/messaging/DataMessage.h"

namespace roomserver {
namespace {

using namespace netclient::InternalMessages;

MessClientBaseInfo baseInfoOf(const ServerClient& client) {
    MessClientBaseInfo info;
    info.Id = client.id;
    info.Name = client.name;
    info.Data = client.roomData;
    return info;
}

// Least significant byte first: owner 258 (0x0102) becomes 02 01 00 00.
netclient::Bytes ownerBytes(std::int32_t owner) {
    const auto value = static_cast<std::uint32_t>(owner);
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

netclient::Bytes roomMessage(InternalMessageCodes code, const netclient::Bytes& data) {
    return netclient::DataMessage::Encode(static_cast<std::uint8_t>(code), 0, data);
}

}  // namespace

void RoomDirectory::list(const ServerClient& client) {
    MessInstancesList list;
    for (const auto& [id, room] : state_.rooms) {
        if (room.visible) list.Instances.push_back(room.info());
    }
    outbox_.send(client, InternalMessageCodes::instanceList, 0, list.Serialize());
}

void RoomDirectory::create(ServerClient& client, const MessInstanceCreate& request) {
    Room room;
    room.id = ++state_.lastRoomId;
    room.name = request.Name.value_or("Room " + std::to_string(room.id));
    // Zero means no limit, and a negative request is turned into that: -5 is stored as 0.
    room.maxClients = std::max(request.MaxClients, 0);
    room.type = request.Type;
    room.data = request.Data;
    room.password = request.Password.value_or("");
    room.visible = request.Visible;
    room.frameRate = frameRate_;
    room.owner = client.id;
    // This clears the client's room id and room data, so it has to come before join(), which sets
    // them. The new room is not in the map yet and is not touched.
    leave(client);
    Room& created = state_.rooms.emplace(room.id, std::move(room)).first->second;
    join(client, created, std::nullopt);
}

void RoomDirectory::enter(ServerClient& client, const MessInstanceEnter& request) {
    const auto found = state_.rooms.find(request.Id);
    if (found == state_.rooms.end()) return refuse(client, netclient::ErrorCodes::There_is_no_instance);
    Room& room = found->second;
    if (client.room == room.id) return refuse(client, netclient::ErrorCodes::Client_is_already_in_the_instance);
    if (room.full()) return refuse(client, netclient::ErrorCodes::Instance_is_full);
    if (!room.password.empty() && request.Password.value_or("") != room.password)
        return refuse(client, netclient::ErrorCodes::Instance_password_not_correct);
    // Done after the last check, so a refused client stays in its current room. The room left here
    // is not the one entered, so leave() cannot erase what `room` refers to.
    leave(client);
    join(client, room, request.Data);
}

void RoomDirectory::sendClients(const ServerClient& client) {
    const Room* room = state_.roomOf(client);
    if (!room) return;
    MessClientBaseInfoList list;
    for (std::int32_t member : room->members) {
        // at() relies on each member having a client record; RoomServer::dismiss() keeps to this
        // by leaving the room before it erases the record.
        if (member != client.id) list.Clients.push_back(baseInfoOf(state_.clients.at(member)));
    }
    outbox_.send(client, InternalMessageCodes::updateClientsInInctance, 0, list.Serialize());
}

void RoomDirectory::exit(ServerClient& client) {
    if (!state_.roomOf(client)) return;
    leave(client);
    outbox_.send(client, InternalMessageCodes::OutInstance, 0, netclient::Bytes{});
}

void RoomDirectory::leave(ServerClient& client) {
    Room* room = state_.roomOf(client);
    client.room = 0;
    client.roomData.reset();
    if (!room) return;
    // Removed before anything is sent: the messages below reach just those who stay, and front()
    // names a successor who is still there. With members 4, 7, 9 and owner 4 leaving, 7 takes
    // over.
    std::erase(room->members, client.id);
    if (room->members.empty()) {
        // The entities are held in the room and go with it, and nobody is left to tell. `room`
        // dangles after this, hence the return.
        state_.rooms.erase(room->id);
        return;
    }
    entities_.removeOwnedBy(*room, client.id);
    outbox_.toRoom(*room, 0, roomMessage(InternalMessageCodes::OutgoingClient, baseInfoOf(client).Serialize()),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
    if (room->owner != client.id) return;
    // The longest-staying member takes the room over.
    room->owner = room->members.front();
    outbox_.toRoom(*room, 0, roomMessage(InternalMessageCodes::instanceChangeOwner, ownerBytes(room->owner)),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void RoomDirectory::join(ServerClient& client, Room& room, const std::optional<netclient::Bytes>& data) {
    client.room = room.id;
    client.roomData = data;
    room.members.push_back(client.id);
    outbox_.send(client, InternalMessageCodes::enterInInstance, 0, room.info().Serialize());
    outbox_.toRoom(room, client.id, roomMessage(InternalMessageCodes::IncomingClient, baseInfoOf(client).Serialize()),
                   DeliveryMethod::ReliableOrdered, kRoomChannel);
}

void RoomDirectory::refuse(const ServerClient& client, netclient::ErrorCodes reason) {
    outbox_.send(client, InternalMessageCodes::error, static_cast<std::uint8_t>(reason), netclient::Bytes{});
}

}  // namespace roomserver
