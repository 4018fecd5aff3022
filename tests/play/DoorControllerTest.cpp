// The sliding door of a wall cell and the rule every actuator shares: on when unwired or any source on socket 0 is
// on, re-run on every event, socket 1 ignored, handlers left on destroy.

#include <string>
#include <vector>

#include "ActuatorFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "play/mechanisms/DoorController.h"

namespace playtest {
namespace {

using engine::Vector3;

// Builds doors with two leaves and checks their positions and colliders. Speed is the time of a
// full slide, 0.5 seconds, so the tests run 0.6 seconds before they expect the leaves to rest.
class DoorControllerTest : public ActuatorFixture {
protected:
    engine::AudioClipRef sound = clip("Door");
    engine::Transform* leaf1 = nullptr;
    engine::Transform* leaf2 = nullptr;

    // Returns an active door that still has to be connected by wire(). leaf1 and leaf2 follow the
    // latest door, so expectOpen only fits the door built last.
    play::DoorController& door(const std::vector<level::Output*>& socket0,
                               const std::vector<level::Output*>& socket1 = {}) {
        engine::GameObject& object = mechanism("Door", socket0, socket1);
        object.addComponent<engine::AudioSource>();
        auto& made = object.addComponent<play::DoorController>();
        made.Speed = 0.5f;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& leaf = h.createObject("Leaf" + std::to_string(i + 1), &object.transform());
            // The colliders start at the shut size, in step with the leaves, which are placed at
            // their start positions below.
            auto& collider =
                leaf.addComponent<engine::BoxCollider>(play::SlidingDoor::kShutSize, play::SlidingDoor::kShutCenter);
            (i == 0 ? made.Boon1 : made.Boon2) = &leaf.transform();
            (i == 0 ? made.door1 : made.door2) = &collider;
        }
        leaf1 = made.Boon1.get();
        leaf2 = made.Boon2.get();
        made.StartPosBoon1 = {-2, 0, 0};
        made.EndPosBoon1 = {-3.3f, 0, 0};
        made.StartPosBoon2 = {2, 0, 0};
        made.EndPosBoon2 = {3.3f, 0, 0};
        leaf1->setLocalPosition(made.StartPosBoon1);
        leaf2->setLocalPosition(made.StartPosBoon2);
        made.clip = sound;
        // Activated last, so the component wakes with its leaves, colliders, positions and sound
        // already assigned.
        object.setActive(true);
        return made;
    }

    // Positions are compared exactly, so a leaf has to land on its end point and not just near it.
    // Both colliders take the same values: open, they shrink from 2 to 0.7 in length and their
    // centre moves from 1 to 0.5.
    void expectOpen(const play::DoorController& d, bool open) {
        EXPECT_EQ(leaf1->localPosition(), open ? d.EndPosBoon1 : d.StartPosBoon1);
        EXPECT_EQ(leaf2->localPosition(), open ? d.EndPosBoon2 : d.StartPosBoon2);
        for (const auto& collider : {d.door1, d.door2}) {
            EXPECT_EQ(collider->size(), open ? Vector3(0.7f, 0.2f, 3.4f) : Vector3(2, 0.2f, 3.4f));
            EXPECT_EQ(collider->center(), open ? Vector3(0.5f, 0, 0) : Vector3(1, 0, 0));
        }
    }
};

TEST_F(DoorControllerTest, TheLeavesAndTheirCollidersFollowTheSourcesOverTheDoorsTime) {
    play::DoorController& d = door({a});
    wire();
    h.runFor(0.6f);
    expectOpen(d, false);
    a->publish(true);
    // Half of the 0.5 seconds, so the leaf must be somewhere between -2 and -3.3. The next 0.3
    // bring the total to 0.55, just past the end of the slide.
    h.runFor(0.25f);
    EXPECT_GT(leaf1->localPosition().x, -3.3f) << "still sliding half way";
    EXPECT_LT(leaf1->localPosition().x, -2.0f);
    h.runFor(0.3f);
    expectOpen(d, true);
    a->publish(false);
    h.runFor(0.6f);
    expectOpen(d, false);
}

TEST_F(DoorControllerTest, WhetherTheDoorOpensAtTheBuild) {
    struct Case {
        std::string what;
        std::vector<level::Output*> socket0, socket1;
        bool sourceOn;
        bool open;
    };
    // A door with a link only to socket 1 counts as unwired and stands open. In the last case the
    // source that is on sits on socket 1, so the silent one on socket 0 keeps the door shut.
    const std::vector<Case> cases = {
        {"no links", {}, {}, false, true},
        {"only a link to socket 1", {}, {a}, false, true},
        {"a source off on socket 0", {a}, {}, false, false},
        {"a source on on socket 0", {a}, {}, true, true},
        {"socket 1 on, socket 0 off", {b}, {a}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before wiring, so that the first evaluation already sees this state.
        a->boolOutput = c.sourceOn;
        play::DoorController& d = door(c.socket0, c.socket1);
        wire();
        h.runFor(0.6f);
        expectOpen(d, c.open);
        if (c.socket1.size() == 1) {
            // Flips the source on socket 1 after the build; the door must stay as it was.
            a->publish(!c.sourceOn);
            h.runFor(0.6f);
            expectOpen(d, c.open);
        }
        // The sources are reused by the next case, so this door has to leave their events first.
        engine::destroy(&d.gameObject());
        h.step();
    }
}

TEST_F(DoorControllerTest, EitherOfTwoButtonsOpensAndASecondPressReplaysTheSoundWithoutMoving) {
    play::DoorController& d = door({a, b});
    wire();
    h.step();
    const int shut = plays(sound);
    EXPECT_EQ(shut, 1) << "the first evaluation shuts with the sound";
    b->publish(true);
    h.runFor(0.6f);
    expectOpen(d, true);
    a->publish(true);
    h.runFor(0.6f);
    expectOpen(d, true);
    // Both presses play the sound, the second one too, although the leaves are already at their
    // end positions.
    EXPECT_EQ(plays(sound), shut + 2);
    b->publish(false);
    h.runFor(0.6f);
    expectOpen(d, true);  // the other button still holds it
    a->publish(false);
    h.runFor(0.6f);
    expectOpen(d, false);
}

TEST_F(DoorControllerTest, ADestroyedDoorLeavesItsSourcesAndTheLoader) {
    play::DoorController& d = door({a});
    wire();
    EXPECT_EQ(a->_OutputEvent.size(), 1u);
    engine::destroy(&d.gameObject());
    h.step();
    EXPECT_EQ(a->_OutputEvent.size(), 0u);
    // Nothing is expected of these last calls except that they run through: neither the source nor
    // the wiring may still reach the destroyed door.
    a->publish(true);
    wire();
    h.step();
}

}  // namespace
}  // namespace playtest
