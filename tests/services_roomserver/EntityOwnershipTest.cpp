/*
 * Checks who may hand over or destroy an entity in a room and what becomes of entities when their
 * owner goes. Raw clients send the requests, and the outcome is read either from the message the
 * server spreads or from a fresh room sync. An ignored request brings no answer, so only the sync
 * can show that nothing changed. Ann and Bob are in the room, while Cid is connected but outside
 * it.
 */
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessNetEntityInstantiate.h"
#include "tests/services_roomserver/RoomFixture.h"

namespace roomserver::testing {
namespace {

using namespace netclient::InternalMessages;

class EntityOwnership : public RoomFixture {
protected:
    // An entity of the client, as every member of the room heard of it.
    std::int32_t create(RawClient& owner, std::int32_t localId) {
        MessNetEntityInstantiate entity;
        entity.Name = "Cube";
        entity.LocalId = localId;
        owner.send(InternalMessageCodes::netEntityInstantiate, 0, entity.Serialize());
        // The owner gets its own announcement back, and that copy carries the NetID by which later
        // messages name the entity; LocalId is only the client's number.
        const std::int32_t netId =
            decoded<MessNetEntityInstantiate>(owner.next(InternalMessageCodes::netEntityInstantiate)).NetID;
        // Reading the announcement from the other member proves that it arrived and takes it out
        // of that member's way.
        for (RawClient* member : {ann.get(), bob.get()}) {
            if (member != &owner) member->next(InternalMessageCodes::netEntityInstantiate);
        }
        return netId;
    }
    // Only sends the request and waits for nothing, so callers can also use it for hand-overs that
    // the server must ignore.
    void handOver(RawClient& from, std::int32_t netId, std::int32_t to) {
        MessNetEntityChangeOwner change;
        change.NetId = netId;
        change.Owner = to;
        from.send(InternalMessageCodes::netEntityChangeOwner, 0, change.Serialize());
    }
    std::vector<MessNetEntityInstantiate> entitiesSeenBy(RawClient& member) {
        // Asks the server for the room's present state, so the result is the server's view and not
        // what the member gathered from earlier messages.
        member.send(InternalMessageCodes::instanceSync, 0, {});
        return decoded<MessInstanceSync>(member.next(InternalMessageCodes::instanceSync)).NetEntities;
    }
};

TEST_F(EntityOwnership, TheOwnerHandsAnEntityToAnotherMemberAndEveryoneHears) {
    const std::int32_t netId = create(*ann, 1);
    handOver(*ann, netId, bob->clientId);
    // The former owner and the new one both hear of the change, so the sender gets its own
    // hand-over back.
    for (RawClient* member : {ann.get(), bob.get()}) {
        const auto changed =
            decoded<MessNetEntityChangeOwner>(member->next(InternalMessageCodes::netEntityChangeOwner));
        EXPECT_EQ(changed.NetId, netId);
        EXPECT_EQ(changed.Owner, bob->clientId);
    }
    ASSERT_EQ(entitiesSeenBy(*ann).size(), 1u);
    EXPECT_EQ(entitiesSeenBy(*ann)[0].OwnerClientId, bob->clientId);

    // Now only Bob may destroy it.
    MessNetEntityDestroy destroy;
    destroy.NetId = netId;
    // Ann created the entity but gave it away, so her request must leave it standing; the sync
    // below still counts one.
    ann->send(InternalMessageCodes::netEntityDestroy, 0, destroy.Serialize());
    EXPECT_EQ(entitiesSeenBy(*ann).size(), 1u);
    bob->send(InternalMessageCodes::netEntityDestroy, 0, destroy.Serialize());
    EXPECT_EQ(decoded<MessNetEntityDestroy>(ann->next(InternalMessageCodes::netEntityDestroy)).NetId, netId);
}

TEST_F(EntityOwnership, HandOversByOthersOrToStrangersAreIgnored) {
    const std::int32_t netId = create(*ann, 1);
    handOver(*bob, netId, bob->clientId);        // not Bob's to give
    handOver(*ann, netId, cid->clientId);        // Cid is not in the room
    // The room holds a single entity, so an id 100 higher matches nothing.
    handOver(*ann, netId + 100, bob->clientId);  // no such entity
    const auto all = entitiesSeenBy(*bob);
    ASSERT_EQ(all.size(), 1u);
    // One entity, still Ann's, shows that none of the three requests took effect.
    EXPECT_EQ(all[0].OwnerClientId, ann->clientId);
}

TEST_F(EntityOwnership, AMemberLeavingTakesItsEntitiesWithIt) {
    const std::int32_t first = create(*ann, 1);
    const std::int32_t second = create(*ann, 2);
    const std::int32_t bobs = create(*bob, 3);
    ann->send(InternalMessageCodes::OutInstance, 0, {});
    std::vector<std::int32_t> destroyed;
    // Reads exactly two messages, one for each of Ann's entities; Bob's own must not be among
    // them.
    for (int i = 0; i < 2; ++i)
        destroyed.push_back(decoded<MessNetEntityDestroy>(bob->next(InternalMessageCodes::netEntityDestroy)).NetId);
    // The comparison includes the order: the entities end in the order in which they were created.
    EXPECT_EQ(destroyed, (std::vector<std::int32_t>{first, second}));
    const auto left = entitiesSeenBy(*bob);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].NetID, bobs);
}

TEST_F(EntityOwnership, ADisconnectedMembersEntitiesEndToo) {
    const std::int32_t netId = create(*bob, 1);
    // Bob never sends OutInstance here, so the lost connection alone must remove him from the room
    // and end his entity.
    bob->disconnect("Bye");
    EXPECT_EQ(decoded<MessNetEntityDestroy>(ann->next(InternalMessageCodes::netEntityDestroy)).NetId, netId);
    EXPECT_TRUE(entitiesSeenBy(*ann).empty());
}

}  // namespace
}  // namespace roomserver::testing
