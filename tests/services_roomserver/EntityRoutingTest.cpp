/*
 * Sends entity messages through raw clients and checks what the room server hands to the others in
 * the room. Ann acts, Bob observes, and the server's own view is read back with an instanceSync
 * request. Cid stands outside the room. Because next() drops what it skips, the order of the reads
 * is part of each test.
 */
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "tests/services_roomserver/RoomFixture.h"

namespace roomserver::testing {
namespace {

using namespace netclient::InternalMessages;
using EntityRouting = RoomFixture;

// The owner 999 is a false claim that the first test expects to be replaced by the sender's client
// id, while name, local id and the payload byte must come back unchanged.
MessNetEntityInstantiate request(std::int32_t localId, const char* templateName) {
    MessNetEntityInstantiate entity;
    entity.Name = templateName;
    entity.LocalId = localId;
    entity.OwnerClientId = 999;  // claimed, overwritten
    entity.Data = Bytes{0x07};
    return entity;
}

TEST_F(EntityRouting, NewEntitiesGetANetIdAndTheirCreatorAsOwner) {
    ann->send(InternalMessageCodes::netEntityInstantiate, 0, request(5, "Cube").Serialize(),
              DeliveryMethod::ReliableUnordered, 0);
    MessNetEntityInstantiate answered;
    // The creator is answered with the same announcement as the others; the echoed LocalId ties it
    // to the request.
    for (RawClient* member : {ann.get(), bob.get()}) {
        const auto announced =
            decoded<MessNetEntityInstantiate>(member->next(InternalMessageCodes::netEntityInstantiate));
        EXPECT_GT(announced.NetID, 0);
        EXPECT_EQ(announced.LocalId, 5);
        EXPECT_EQ(announced.OwnerClientId, ann->clientId);
        EXPECT_EQ(announced.Name, "Cube");
        EXPECT_EQ(announced.Data, Bytes{0x07});
        answered = announced;
    }

    ann->send(InternalMessageCodes::netEntityInstantiate, 0, request(6, "Sphere").Serialize(),
              DeliveryMethod::ReliableUnordered, 0);
    // Bob's copy of the Cube announcement was consumed in the loop, so this one is the Sphere.
    const auto second = decoded<MessNetEntityInstantiate>(bob->next(InternalMessageCodes::netEntityInstantiate));
    EXPECT_NE(second.NetID, answered.NetID);

    bob->send(InternalMessageCodes::instanceSync, 0, {}, DeliveryMethod::ReliableUnordered, 0);
    const auto all = decoded<MessInstanceSync>(bob->next(InternalMessageCodes::instanceSync));
    // The sync lists entities in the order of their creation, also to a client that created none.
    ASSERT_EQ(all.NetEntities.size(), 2u);
    EXPECT_EQ(all.NetEntities[0].Name, "Cube");
    EXPECT_EQ(all.NetEntities[1].Name, "Sphere");
}

TEST_F(EntityRouting, OnlyTheOwnerDestroys) {
    ann->send(InternalMessageCodes::netEntityInstantiate, 0, request(1, "Cube").Serialize());
    // Waiting for the announcement yields the id and ensures that the entity exists before Bob
    // tries to destroy it.
    const std::int32_t netId =
        decoded<MessNetEntityInstantiate>(bob->next(InternalMessageCodes::netEntityInstantiate)).NetID;
    MessNetEntityDestroy destroy;
    destroy.NetId = netId;
    bob->send(InternalMessageCodes::netEntityDestroy, 0, destroy.Serialize());  // not Bob's: ignored
    bob->send(InternalMessageCodes::instanceSync, 0, {});
    // Both of Bob's messages went reliably ordered on one channel, so the sync is handled after
    // the destroy and the remaining entity shows that it had no effect.
    EXPECT_EQ(decoded<MessInstanceSync>(bob->next(InternalMessageCodes::instanceSync)).NetEntities.size(), 1u);

    ann->send(InternalMessageCodes::netEntityDestroy, 0, destroy.Serialize());
    // Ann's and Bob's connections have no common order, so Bob waits for the destruction before he
    // asks for the list.
    EXPECT_EQ(decoded<MessNetEntityDestroy>(bob->next(InternalMessageCodes::netEntityDestroy)).NetId, netId);
    bob->send(InternalMessageCodes::instanceSync, 0, {});
    EXPECT_TRUE(decoded<MessInstanceSync>(bob->next(InternalMessageCodes::instanceSync)).NetEntities.empty());
}

TEST_F(EntityRouting, EntityTrafficIsPassedOnAsItArrived) {
    MessRouteNetEntity route;
    // This test creates no entity 12; the message is expected to be passed on all the same.
    route.NetId = 12;
    route.Data = Bytes{0xAA};
    const Bytes routed = netclient::DataMessage::Encode(2, 4, route.Serialize());
    ann->sendRaw(routed, DeliveryMethod::UnreliableSequenced, 2);
    ann->sendRaw(netclient::DataMessage::Encode(216, 0, route.Serialize()), DeliveryMethod::ReliableOrdered, 0);
    const Arrived atBob = bob->next(InternalMessageCodes::RouteNetEntity);
    // Comparing the raw bytes covers the external code 4 as well, and method and channel must also
    // survive the relay.
    EXPECT_EQ(atBob.raw, routed);
    EXPECT_EQ(atBob.method, DeliveryMethod::UnreliableSequenced);
    EXPECT_EQ(atBob.channel, 2);
    EXPECT_EQ(bob->next(InternalMessageCodes::netEntityOrvaneVars).message.data, route.Serialize());
}

TEST_F(EntityRouting, TransformFramesLoseTheirHeaderOnTheWayOut) {
    ann->send(InternalMessageCodes::netEntityFrameTransform, 0, {0x01, 0x02, 0x03}, DeliveryMethod::Unreliable, 0);
    const Arrived frame = bob->next(InternalMessageCodes::netEntityFrameTransform);
    // Of the header only the code byte 0xD6 remains before the three payload bytes. next() doesn't
    // parse this code, so raw is the field to check.
    EXPECT_EQ(frame.raw, (Bytes{0xD6, 0x01, 0x02, 0x03}));
    EXPECT_EQ(frame.method, DeliveryMethod::Unreliable);
}

TEST_F(EntityRouting, EntitiesNeedARoom) {
    cid->send(InternalMessageCodes::netEntityInstantiate, 0, request(1, "Cube").Serialize());
    // The text must equal the whole log line, client id included.
    EXPECT_TRUE(
        logged("roomserver: entity creation from client " + std::to_string(cid->clientId) + " ignored outside a room"));
}

}  // namespace
}  // namespace roomserver::testing
