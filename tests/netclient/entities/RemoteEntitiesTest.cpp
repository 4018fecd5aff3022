/*
 * Covers entities that the server announces, changes and destroys. Announcements with an owner are
 * built while the message is handled; unowned ones go into a queue that QueueWorker or a tick
 * works off in portions. Before registration the entity is offered to the instantiate handlers,
 * which may supply another object in its place. The RoomChange cases then show how entering a room
 * clears the registry, what handlers may do meanwhile, and what survives the clearing.
 */
#include <stdexcept>

#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/vars/NetVarField.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using InternalMessages::MessNetEntityInstantiate;

// Records the NetID of each entity offered for building, in order. The handler returns null, so
// the library's own entity is the one registered.
class RemoteEntities : public EntityFixture {
protected:
    RemoteEntities() {
        connection().Events.OnOrvaneNetEntityInstantiate.Subscribe(
            [this](const std::shared_ptr<ClientNetEntity>& offered) {
                built.push_back(offered->NetID);
                return std::shared_ptr<ClientNetEntity>();
            });
    }

    void receiveDestroy(std::int32_t netId) {
        InternalMessages::MessNetEntityDestroy destroy;
        destroy.NetId = netId;
        receive(InternalMessageCodes::netEntityDestroy, destroy.Serialize());
    }

    std::vector<std::int32_t> built;
};

TEST_F(RemoteEntities, UnownedCopiesAreSpreadOverFramesWhileOwnedOnesAreBuiltAtOnce) {
    for (std::int32_t id = 100; id < 145; ++id) queueAnnouncement(id, 0);
    queueAnnouncement(200, kOther);

    connection().EngineCalls.Tick(0);
    // The default SmoothingInstantiate of 20 limits the unowned copies built per tick: 20 of the
    // 45, plus the owned entity, make 21.
    ASSERT_EQ(built.size(), 21u);
    // Queued last yet built first, because the pump handles all waiting messages before the tick
    // turns to deferred work.
    EXPECT_EQ(built.front(), 200);
    EXPECT_EQ(built[1], 100);
    connection().EngineCalls.Tick(0);
    EXPECT_EQ(built.size(), 41u);
    connection().EngineCalls.Tick(0);
    // The second tick adds 20 and the third the remaining 5. None of them adds time, so deferred
    // work does not depend on a network frame being due.
    EXPECT_EQ(built.size(), 46u);
    EXPECT_EQ(built.back(), 144);
    EXPECT_EQ(manager().Count(), 46u);
}

TEST_F(RemoteEntities, WithoutSmoothingCreationAndDestructionTakeEffectAtOnce) {
    struct Case {
        int smoothing;
        std::size_t afterCreate;  // registered right after the announcement, before any frame
        std::size_t afterDestroy;
    };
    // With smoothing 20 both steps take effect only in QueueWorker, so the entity is still counted
    // right after its destruction. With 0 both happen inside the call.
    const Case cases[] = {{20, 0, 1}, {0, 1, 0}};
    std::int32_t netId = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smoothing);
        config.SmoothingInstantiate = c.smoothing;
        // The id grows before use, giving 301 and 302, so the cases never share an entity.
        manager().RemoteInstantiate(announcement(++netId, 0));
        EXPECT_EQ(manager().Count(), c.afterCreate);
        manager().QueueWorker();
        ASSERT_EQ(manager().Count(), 1u);
        int destroyed = 0;
        manager().GetById(netId)->OnNetDestroy.Subscribe([&] { ++destroyed; });
        manager().RemoteDestroy(netId);
        EXPECT_EQ(manager().Count(), c.afterDestroy);
        manager().QueueWorker();
        EXPECT_EQ(manager().Count(), 0u);
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(RemoteEntities, ADestructionFromTheServerRaisesOnNetDestroyAfterRemoval) {
    announce(60, kOther);
    // The local reference keeps the entity alive after the registry has let go of it.
    auto copy = manager().GetById(60);
    std::vector<bool> registeredDuringEvent;
    // Seeing false here proves that the entity is removed before the event, so a handler can no
    // longer find it by id.
    copy->OnNetDestroy.Subscribe([&] { registeredDuringEvent.push_back(manager().GetById(60) != nullptr); });
    receiveDestroy(60);
    EXPECT_EQ(registeredDuringEvent, std::vector<bool>{false});
    receiveDestroy(60);  // unknown now: ignored
    EXPECT_EQ(registeredDuringEvent.size(), 1u);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(RemoteEntities, TheInstantiatorChoosesTheEntityThatIsRegistered) {
    // What the scene binding does: its spawned object brings its own entity, which registers its variables when
    // the object starts.
    std::int32_t spawnedField = 0;
    auto spawned = std::make_shared<ClientNetEntity>(connection());
    // The fixture's handler is still subscribed and answers null; the entity returned here is used
    // all the same, and both handlers see the offer.
    connection().Events.OnOrvaneNetEntityInstantiate.Subscribe([&](const std::shared_ptr<ClientNetEntity>& offered) {
        return offered->TemplateName == "Door" ? spawned : nullptr;
    });
    int starts = 0;
    spawned->OnNetStart.Subscribe([&] { ++starts; });

    MessNetEntityInstantiate door = announcement(70, kOther, "Door");
    door.Position = {3, 0, 4};
    door.Rotation = {0, 1, 0, 0};
    // The value arrives before any field with id 1 is registered. It has to be kept until then,
    // since a scene object registers its variables later.
    door.OrvaneVars.emplace().Add(1, hex("2A 00 00 00"));
    receive(InternalMessageCodes::netEntityInstantiate, door.Serialize());
    ASSERT_EQ(manager().GetById(70), spawned);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(spawned->NetID, 70);
    EXPECT_EQ(spawned->OwnerClientId, kOther);
    EXPECT_EQ(spawned->TemplateName, "Door");
    EXPECT_TRUE(spawned->transform.Position.Equals({3, 0, 4}));
    EXPECT_TRUE(spawned->transform.Rotation.Equals({0, 1, 0, 0}));
    const NetVarField field = NetVarField::Of({1, true, true}, spawnedField);
    // Registration hands over the kept value at once: 2A 00 00 00 is 42 with the low byte first.
    spawned->OrvaneVars.RegistrationClass({&field, 1});
    EXPECT_EQ(spawnedField, 42);

    // A handler answering nothing leaves the library's own entity registered.
    receive(InternalMessageCodes::netEntityInstantiate, announcement(71, kOther, "Crate").Serialize());
    auto offered = manager().GetById(71);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->TemplateName, "Crate");
    EXPECT_EQ(built, (std::vector<std::int32_t>{70, 71}));
}

TEST_F(RemoteEntities, OwnershipChangesAfterTheOwnerIsSet) {
    announce(80, kOther);
    auto entity = manager().GetById(80);
    std::vector<std::pair<std::int32_t, bool>> seen;
    // IsMy is read inside the handler, so the stored true shows that the new owner was already in
    // place when the event ran.
    entity->OnChangeOwner.Subscribe([&](std::int32_t owner) { seen.emplace_back(owner, entity->IsMy()); });
    InternalMessages::MessNetEntityChangeOwner change;
    change.NetId = 80;
    change.Owner = kMe;
    receive(InternalMessageCodes::netEntityChangeOwner, change.Serialize());
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, bool>>{{kMe, true}}));
    EXPECT_EQ(entity->OwnerClientId, kMe);
}

// Starts in room 3 and moves to room 4, with the entities of RemoteEntities still in place.
class RoomChange : public RemoteEntities {
protected:
    void enterAnotherRoom() {
        InstanceInfo info;
        info.Id = 4;
        info.FrameRate = 10;
        network->queueData(dataMessage(InternalMessageCodes::enterInInstance, info.Serialize()));
        connection().EngineCalls.Tick(0);
    }
};

TEST_F(RoomChange, EnteringARoomEndsEveryEntityOfTheLastOneOwnOnesIncluded) {
    auto own = ownEntity(90);
    announce(91, kOther);
    // Never answered, so it is absent from GetAll and gets no destroy event, but its request is
    // still pending when the room changes.
    auto waiting = std::make_shared<ClientNetEntity>(connection());
    manager().Instantiate(waiting);
    std::vector<std::int32_t> ended;
    // The id is captured by value because the loop variable is gone by the time the event runs.
    for (const auto& entity : manager().GetAll())
        entity->OnNetDestroy.Subscribe([&ended, id = entity->NetID] { ended.push_back(id); });

    enterAnotherRoom();
    EXPECT_EQ(ended, (std::vector<std::int32_t>{90, 91}));
    EXPECT_EQ(manager().Count(), 0u);
    EXPECT_EQ(connection().Api.Instances.Current->Id, 4);

    // The request of the last room no longer waits: its late answer is an ordinary copy.
    auto late = announcement(92, kMe);
    late.LocalId = waiting->LocalId;
    receive(InternalMessageCodes::netEntityInstantiate, late.Serialize());
    EXPECT_NE(manager().GetById(92), waiting);
}

TEST_F(RoomChange, HandlersMayDestroyTheirEntitiesWhileTheRoomIsCleared) {
    // As the scene does: the object of each entity is destroyed, and an own entity's destroy asks the server.
    for (std::int32_t id : {93, 94, 95}) {
        ClientNetEntity* entity = ownEntity(id).get();  // held by the registry alone
        // The raw pointer avoids a cycle: a shared_ptr held by the entity's own handler would keep
        // the entity alive for good.
        entity->OnNetDestroy.Subscribe([entity] { entity->Destroy(); });
    }
    enterAnotherRoom();
    EXPECT_EQ(manager().Count(), 0u);
    // Destroy sends only for a registered entity, so three 212 codes mean that each one was still
    // registered during its event. This differs from a destruction by the server, and the clearing
    // has to tolerate removals made by handlers.
    EXPECT_EQ(sentCodes(), (std::vector<int>{212, 212, 212, 199}));
}

TEST_F(RoomChange, AFailingHandlerLeavesTheRegistryAndTheRoomAsTheyWere) {
    announce(96, kOther);
    announce(97, kOther);
    // The exception leaves the room change unfinished. Entities are dropped and the current room
    // replaced only after the handlers have succeeded, so both entities and room 3 remain, and the
    // pump logs the error.
    manager().GetById(96)->OnNetDestroy.Subscribe([] { throw std::runtime_error("scene object is gone"); });
    enterAnotherRoom();
    EXPECT_EQ(manager().Count(), 2u);
    EXPECT_EQ(connection().Api.Instances.Current->Id, 3);
    EXPECT_TRUE(log.has('E', "NetworkCore", "incoming message dropped: scene object is gone"));
}

TEST_F(RoomChange, DeferredWorkOutlivesTheRoomChange) {
    // Owner 0 sends this announcement through the deferred queue, which clearing the registry does
    // not empty.
    queueAnnouncement(98, 0);
    enterAnotherRoom();  // the announcement is queued before the clearing and built after it
    EXPECT_NE(manager().GetById(98), nullptr);
}

}  // namespace
}  // namespace netclient::testing
