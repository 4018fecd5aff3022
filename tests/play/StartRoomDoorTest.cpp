// The room door: open exactly while the player is inside its volume and its input allows it, the input being
// always true or the signal network.

#include <vector>

#include "ActuatorFixture.h"
#include "engine/physics/BoxCollider.h"
#include "play/lifts/StartRoomDoor.h"

namespace playtest {
namespace {

// Builds a sliding room door by hand and drives its two conditions, the player's presence through
// direct trigger calls and the input through the signal node `a`. A test makes the door, calls
// wire() to connect the network, changes one condition at a time and asks open() after each
// change. The player is recognised by tag here, so the untagged cube serves as the body that must
// be ignored.
class StartRoomDoorTest : public ActuatorFixture {
protected:
    engine::Collider* player = nullptr;
    engine::Collider* cube = nullptr;

    void SetUp() override {
        ActuatorFixture::SetUp();
        engine::GameObject& body = h.createObject("Body");
        body.setTag("Player");
        player = &body.addComponent<engine::BoxCollider>();
        cube = &h.createObject("Cube").addComponent<engine::BoxCollider>();
    }

    play::StartRoomDoor& door(bool networked, const std::vector<level::Output*>& socket0) {
        engine::GameObject& object = mechanism("RoomDoor", socket0);
        auto& made = object.addComponent<play::StartRoomDoor>();
        made.activDoorImput = networked;
        made.Speed = 0.2f;
        made.Boon1 = &h.createObject("Leaf", &object.transform()).transform();
        made.door1 = &made.Boon1->gameObject().addComponent<engine::BoxCollider>(play::SlidingDoor::kShutSize,
                                                                                 play::SlidingDoor::kShutCenter);
        made.StartPosBoon1 = {-2, 0, 0};
        made.EndPosBoon1 = {-3.3f, 0, 0};
        made.Boon1->setLocalPosition(made.StartPosBoon1);
        // Activation comes last, so the component wakes with its leaf, collider and both end
        // positions already set.
        object.setActive(true);
        return made;
    }
    // Not a plain query: it runs 0.3 s so that a started slide can finish. True needs both the end
    // position and the open collider size, so false covers a half-open door as well as a shut one.
    bool open(const play::StartRoomDoor& d) {
        h.runFor(0.3f);
        return d.Boon1->localPosition() == d.EndPosBoon1 && d.door1->size() == play::SlidingDoor::kOpenSize;
    }
};

TEST_F(StartRoomDoorTest, WithoutNetworkInputItFollowsThePlayersPresence) {
    play::StartRoomDoor& d = door(false, {a});
    // The wired node is off, yet AktivImput is expected to be true: with activDoorImput false the
    // network's value is not used.
    a->boolOutput = false;
    wire();
    EXPECT_TRUE(d.AktivImput);
    EXPECT_FALSE(open(d));
    d.onTriggerEnter(*cube);
    EXPECT_FALSE(open(d)) << "only the player";
    d.onTriggerEnter(*player);
    EXPECT_TRUE(open(d));
    a->publish(false);
    EXPECT_TRUE(open(d)) << "the network is not its input";
    d.onTriggerExit(*player);
    EXPECT_FALSE(open(d));
}

TEST_F(StartRoomDoorTest, WiredToAButtonItMovesOnlyWithThePlayerInside) {
    play::StartRoomDoor& d = door(true, {a});
    wire();
    EXPECT_FALSE(d.AktivImput);
    a->publish(true);
    EXPECT_FALSE(open(d)) << "nobody inside";
    // The input goes off before the player enters, so presence is tested alone, just as the input
    // was tested alone above.
    a->publish(false);
    d.onTriggerEnter(*player);
    EXPECT_FALSE(open(d)) << "the input does not allow it";
    a->publish(true);
    EXPECT_TRUE(open(d));
    a->publish(false);
    EXPECT_FALSE(open(d));
    d.onTriggerExit(*player);
    a->publish(true);
    EXPECT_FALSE(open(d));
}

TEST_F(StartRoomDoorTest, AnUnwiredNetworkedDoorAllowsOpening) {
    // With an empty socket no node can forbid opening, so the input counts as true and presence
    // alone decides.
    play::StartRoomDoor& d = door(true, {});
    wire();
    d.onTriggerEnter(*player);
    EXPECT_TRUE(open(d));
}

}  // namespace
}  // namespace playtest
