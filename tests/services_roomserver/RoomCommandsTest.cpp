/*
 * Plays the room commands against a running server: create, list, enter, leave and disconnect. The
 * helpers send a request and read its answer, which is either the room's description or an error
 * code. Tests with several clients wait for each answer before the next client acts, since
 * separate connections have no common order. Those waits also discard notices that arrived
 * earlier.
 */
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessClientBaseInfo.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/messaging/ErrorCodes.h"
#include "tests/services_roomserver/ServerFixture.h"

namespace roomserver::testing {
namespace {

using namespace netclient::InternalMessages;
using netclient::ErrorCodes;
using netclient::InstanceInfo;

// Requests and answers are split into separate helpers, so a test can expect success or refusal
// for the same request.
class RoomCommands : public ServerFixture {
protected:
    // Without a password the field stays unset. Type 3 and the byte 0x0D are fixed so that the
    // creator's test can compare them. A maxClients of 0 doesn't close the room to others: three
    // clients share such a room in the leaving test.
    static void create(RawClient& client, const char* name, std::int32_t maxClients = 0, const char* password = nullptr,
                       bool visible = true) {
        MessInstanceCreate request;
        request.Name = name;
        request.MaxClients = maxClients;
        request.Type = 3;
        request.Data = Bytes{0x0D};
        if (password) request.Password = password;
        request.Visible = visible;
        client.send(InternalMessageCodes::instanceCreate, 0, request.Serialize());
    }
    // A null password leaves the field unset, which differs from sending a wrong one.
    static void enter(RawClient& client, std::int32_t room, const char* password = nullptr, Bytes data = {}) {
        MessInstanceEnter request;
        request.Id = room;
        if (password) request.Password = password;
        request.Data = std::move(data);
        client.send(InternalMessageCodes::enterInInstance, 0, request.Serialize());
    }
    // Serves create() and enter() alike, because the server answers both with enterInInstance.
    // Call it once per successful request, or a later call will read the older answer.
    static InstanceInfo entered(RawClient& client) {
        return decoded<InstanceInfo>(client.next(InternalMessageCodes::enterInInstance));
    }
    // The reason travels in the external code, and the message has no payload.
    static int refusal(RawClient& client) {
        const Arrived error = client.next(InternalMessageCodes::error);
        EXPECT_FALSE(error.message.data.has_value());
        return error.message.externalCode;
    }
};

TEST_F(RoomCommands, CreatorEntersItsNewRoomAndOwnsIt) {
    auto ann = player(1, "Ann");
    create(*ann, "Lobby", 4, "pw");
    const Arrived arrived = ann->next(InternalMessageCodes::enterInInstance);
    EXPECT_EQ(arrived.method, DeliveryMethod::ReliableOrdered);
    EXPECT_EQ(arrived.channel, 20);
    const InstanceInfo room = decoded<InstanceInfo>(arrived);
    EXPECT_GT(room.Id, 0);
    EXPECT_EQ(room.Name, "Lobby");
    // The creator is counted at once, without a separate enter request.
    EXPECT_EQ(room.Clients, 1);
    EXPECT_EQ(room.MaxClients, 4);
    EXPECT_EQ(room.Type, 3);
    EXPECT_EQ(room.CustomData, Bytes{0x0D});
    EXPECT_EQ(room.Owner, ann->clientId);
    // This is the frame rate that ServerFixture sets in the server's config.
    EXPECT_EQ(room.FrameRate, 20);
    EXPECT_TRUE(room.Password);
}

TEST_F(RoomCommands, ListShowsVisibleRoomsOnly) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    create(*ann, "Open");
    // Waiting here and after the second create ensures that both rooms exist before the list is
    // requested.
    entered(*ann);
    create(*bob, "Hidden", 0, nullptr, false);
    entered(*bob);
    bob->send(InternalMessageCodes::instanceList, 0, {});
    const auto list = decoded<MessInstancesList>(bob->next(InternalMessageCodes::instanceList));
    // Bob sits in the hidden room himself and still isn't shown it.
    ASSERT_EQ(list.Instances.size(), 1u);
    EXPECT_EQ(list.Instances[0].Name, "Open");
}

TEST_F(RoomCommands, EnteringIntroducesTheNewcomerAndListsTheOthers) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    create(*ann, "Lobby");
    const std::int32_t room = entered(*ann).Id;
    enter(*bob, room, nullptr, Bytes{0x42});
    const InstanceInfo bobsRoom = entered(*bob);
    EXPECT_EQ(bobsRoom.Id, room);
    // Bob's own answer already counts him: Ann and Bob make 2.
    EXPECT_EQ(bobsRoom.Clients, 2);

    // Ann gets this without asking. The name comes from Bob's hail, the data from his enter
    // request.
    const auto newcomer = decoded<MessClientBaseInfo>(ann->next(InternalMessageCodes::IncomingClient));
    EXPECT_EQ(newcomer.Id, bob->clientId);
    EXPECT_EQ(newcomer.Name, "Bob");
    EXPECT_EQ(newcomer.Data, Bytes{0x42});

    // The client's confirmation brings it the others.
    bob->send(InternalMessageCodes::ConfirmEnterInInstance, 0, {}, DeliveryMethod::ReliableUnordered, 0);
    const auto others = decoded<MessClientBaseInfoList>(bob->next(InternalMessageCodes::updateClientsInInctance));
    // Two clients are in the room but one is listed, as the receiver is left out.
    ASSERT_EQ(others.Clients.size(), 1u);
    EXPECT_EQ(others.Clients[0].Id, ann->clientId);
    EXPECT_EQ(others.Clients[0].Name, "Ann");
}

TEST_F(RoomCommands, RefusalsCarryTheirReason) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    auto cid = player(3, "Cid");
    create(*ann, "Pair", 2, "secret");
    const std::int32_t room = entered(*ann).Id;

    enter(*bob, room + 100);
    EXPECT_EQ(refusal(*bob), static_cast<int>(ErrorCodes::There_is_no_instance));
    enter(*bob, room, "wrong");
    EXPECT_EQ(refusal(*bob), static_cast<int>(ErrorCodes::Instance_password_not_correct));
    // A missing password is refused with the same code as a wrong one.
    enter(*bob, room);
    EXPECT_EQ(refusal(*bob), static_cast<int>(ErrorCodes::Instance_password_not_correct));
    // The password is right and one of two places is free, so only Ann's presence in the room can
    // cause the refusal.
    enter(*ann, room, "secret");
    EXPECT_EQ(refusal(*ann), static_cast<int>(ErrorCodes::Client_is_already_in_the_instance));
    enter(*bob, room, "secret");
    EXPECT_EQ(entered(*bob).Id, room);
    // Ann and Bob now fill both places, so the right password doesn't help Cid.
    enter(*cid, room, "secret");
    EXPECT_EQ(refusal(*cid), static_cast<int>(ErrorCodes::Instance_is_full));
}

// Entry order is Ann, Bob, Cid, and ownership passes along it: to Bob when Ann leaves, then to Cid
// when Bob disconnects.
TEST_F(RoomCommands, LeavingTellsTheOthersAndHandsOwnershipOn) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    auto cid = player(3, "Cid");
    create(*ann, "Lobby");
    const std::int32_t room = entered(*ann).Id;
    enter(*bob, room);
    entered(*bob);
    enter(*cid, room);
    entered(*cid);

    ann->send(InternalMessageCodes::OutInstance, 0, {}, DeliveryMethod::ReliableUnordered, 0);
    EXPECT_FALSE(ann->next(InternalMessageCodes::OutInstance).message.data.has_value());
    for (RawClient* stayer : {bob.get(), cid.get()}) {
        EXPECT_EQ(decoded<MessClientBaseInfo>(stayer->next(InternalMessageCodes::OutgoingClient)).Id, ann->clientId);
        // The departure must come before the new owner; in the other order next() would have
        // dropped the owner message and this wait would time out.
        const Arrived owner = stayer->next(InternalMessageCodes::instanceChangeOwner);
        // The owner id is four bytes, lowest first, so id 2 reads 02 00 00 00. Only the low byte
        // is filled in, which holds for ids up to 255.
        const Bytes expected{static_cast<std::uint8_t>(bob->clientId), 0, 0, 0};
        EXPECT_EQ(owner.message.data, expected);
    }

    // A disconnection leaves the room too.
    bob->disconnect("Bye");
    EXPECT_EQ(decoded<MessClientBaseInfo>(cid->next(InternalMessageCodes::OutgoingClient)).Id, bob->clientId);
    EXPECT_EQ(cid->next(InternalMessageCodes::instanceChangeOwner).message.data,
              (Bytes{static_cast<std::uint8_t>(cid->clientId), 0, 0, 0}));
}

TEST_F(RoomCommands, EmptyRoomsClose) {
    auto ann = player(1, "Ann");
    create(*ann, "Brief");
    const std::int32_t room = entered(*ann).Id;
    ann->send(InternalMessageCodes::OutInstance, 0, {}, DeliveryMethod::ReliableOrdered, 20);
    // Once the leave is confirmed, the room is expected to be gone, even for the client that made
    // it.
    ann->next(InternalMessageCodes::OutInstance);
    enter(*ann, room);
    EXPECT_EQ(refusal(*ann), static_cast<int>(ErrorCodes::There_is_no_instance));
}

TEST_F(RoomCommands, CreatingWhileInsideMovesTheClient) {
    auto ann = player(1, "Ann");
    auto bob = player(2, "Bob");
    create(*ann, "First");
    const std::int32_t first = entered(*ann).Id;
    enter(*bob, first);
    entered(*bob);
    // Bob sends no leave request; creating the second room takes him out of the first, and Ann is
    // told as for a normal departure.
    create(*bob, "Second");
    EXPECT_NE(entered(*bob).Id, first);
    EXPECT_EQ(decoded<MessClientBaseInfo>(ann->next(InternalMessageCodes::OutgoingClient)).Id, bob->clientId);
}

}  // namespace
}  // namespace roomserver::testing
