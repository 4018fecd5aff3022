/*
 * Brings three connected clients to a known starting point through the same messages a game client
 * would send, so that tests can begin with traffic inside a room.
 */
#pragma once
// Two players, Ann and Bob, in one room, and Cid outside it.

#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {

class RoomFixture : public ServerFixture {
protected:
    // The base class has started the server before these members connect. On the way out the
    // clients are destroyed before it stops.
    RoomFixture() : ann(player(1, "Ann")), bob(player(2, "Bob")), cid(player(3, "Cid")) {
        netclient::InternalMessages::MessInstanceCreate create;
        create.Name = "Lobby";
        ann->send(InternalMessageCodes::instanceCreate, 0, create.Serialize());
        room = decoded<netclient::InstanceInfo>(ann->next(InternalMessageCodes::enterInInstance)).Id;
        netclient::InternalMessages::MessInstanceEnter enter;
        enter.Id = room;
        bob->send(InternalMessageCodes::enterInInstance, 0, enter.Serialize());
        bob->next(InternalMessageCodes::enterInInstance);
        // Takes Bob's introduction off Ann's queue, which also confirms that the server has
        // announced his entry.
        ann->next(InternalMessageCodes::IncomingClient);
    }

    std::unique_ptr<RawClient> ann;
    std::unique_ptr<RawClient> bob;
    std::unique_ptr<RawClient> cid;
    std::int32_t room = 0;
};

}  // namespace roomserver::testing
