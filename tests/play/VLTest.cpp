// The room teleports: the pose relative to the entered volume is kept in the partner's arrival frame (the carried
// body's too), and the passage sets the death check's start-room state, the gravity and the finish volumes.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "play/carrying/Interactions.h"
#include "play/level/KillSystem.h"
#include "play/lifts/VL.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Sends a player through pairs of volumes and checks where and how it comes out. A test places an
// entry volume and a partner, links them through target, puts the player near the entry and calls
// its trigger handler, and the results are readable as soon as that call returns. Poses are
// compared with a tolerance of a thousandth of a unit, because they pass through rotations. The
// loops destroy their volumes and step the world after a case, so one case does not affect the
// next.
bool near(Vector3 a, Vector3 b) { return Vector3::distance(a, b) < 1e-3f; }

class VLTest : public ::testing::Test {
protected:
    PlayerWorld w{false, {0, 0, 0}};
    play::KillSystem* kill = nullptr;

    void SetUp() override {
        // The death check sits on the player, where a passage finds it and writes its start-room
        // state.
        kill = &w.player.addComponent<play::KillSystem>();
        w.steps(1);
    }

    // The arrival frame is an object of its own without a parent, so its pose is independent of
    // the volume's. That lets a test tell which of the two a passage uses. The target is left for
    // the caller to set.
    play::VL& volume(const std::string& name, Vector3 at, float yaw, Vector3 arrivalAt, float arrivalYaw) {
        engine::GameObject& object = w.h.createObject(name);
        object.transform().setPositionAndRotation(at, Quaternion::euler(0, yaw, 0));
        object.addComponent<engine::BoxCollider>(Vector3(2, 3, 1)).setTrigger(true);
        auto& made = object.addComponent<play::VL>();
        engine::GameObject& arrival = w.h.createObject(name + "Arrival");
        arrival.transform().setPositionAndRotation(arrivalAt, Quaternion::euler(0, arrivalYaw, 0));
        made.pos = &arrival.transform();
        return made;
    }
    void pass(play::VL& v) { v.onTriggerEnter(*w.player.getComponent<engine::Collider>()); }
};

TEST_F(VLTest, AVolumeTurnedAQuarterSendsItsForwardOutAlongThePartnersArrivalForward) {
    struct Case {
        float yaw, arrivalYaw;
    };
    // For {90, 0} the volume at (10, 0, 0) faces +x and the player stands at (11, 0.5, 0). The
    // arrival at (-50, 0, 30) faces +z, so the player must come out at (-50, 0.5, 31) facing +z.
    for (const Case c : std::vector<Case>{{90, 0}, {90, 180}, {270, 90}, {0, 270}, {180, 180}}) {
        SCOPED_TRACE(std::to_string(c.yaw) + " to " + std::to_string(c.arrivalYaw));
        play::VL& v = volume("V", {10, 0, 0}, c.yaw, {0, 0, 0}, 0);
        // The partner itself keeps yaw 0 while its arrival turns, so using the partner's own
        // rotation would fail in the cases where the arrival yaw is not 0.
        play::VL& t = volume("T", {-50, 0, 30}, 0, {-50, 0, 30}, c.arrivalYaw);
        v.target = &t;
        // One unit along the volume's forward, a little up, facing its forward.
        const engine::Transform& vt = v.transform();
        w.motor.setPositionAndRotation(vt.position() + vt.forward() + Vector3(0, 0.5f, 0), vt.rotation());
        // The smoothed walk direction is a world vector, so without being turned it would carry
        // the player on along the old heading. The check normalizes it and thus leaves its length
        // open.
        w.body.m_smoothFinalMoveDir = vt.forward();
        pass(v);
        const engine::Transform& arrival = *t.pos;
        EXPECT_TRUE(near(w.position(), arrival.position() + arrival.forward() + Vector3(0, 0.5f, 0)));
        EXPECT_TRUE(near(w.player.transform().forward(), arrival.forward()));
        EXPECT_TRUE(near(w.body.m_smoothFinalMoveDir.normalized(), arrival.forward())) << "the walk turns with it";
        EXPECT_TRUE(near(w.body.PlanarDirection, arrival.forward()));
        engine::destroy(&v.gameObject());
        engine::destroy(&t.gameObject());
        w.steps(1);
    }
}

TEST_F(VLTest, TheCarriedBodyTravelsWithThePlayer) {
    play::VL& v = volume("V", {10, 0, 0}, 90, {0, 0, 0}, 0);
    play::VL& t = volume("T", {0, 0, 0}, 0, {-20, 0, 5}, 180);
    v.target = &t;
    engine::GameObject& cube = w.h.createObject("Cube");
    cube.transform().setPositionAndRotation(v.transform().position() + v.transform().forward() * 2,
                                            v.transform().rotation());
    cube.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    cube.addComponent<engine::RigidBody>().setUseGravity(false);
    auto& carrying = w.player.addComponent<play::Interactions>();
    // The passage needs both links: the player's body leads to the carrying component, and that
    // one names the carried object.
    carrying.GrabObject = &cube;
    w.body.Interactions = &carrying;
    w.motor.setPositionAndRotation(v.transform().position(), v.transform().rotation());
    pass(v);
    const engine::Transform& arrival = *t.pos;
    // The cube starts two units ahead at (12, 0, 0). The arrival at (-20, 0, 5) is turned by 180
    // and faces -z, so the cube must land at (-20, 0, 3).
    EXPECT_TRUE(near(cube.transform().position(), arrival.position() + arrival.forward() * 2));
    EXPECT_TRUE(near(cube.transform().forward(), arrival.forward()));
}

TEST_F(VLTest, PassagesSetTheStartRoomStateGravityAndThePartnersFinishVolume) {
    struct Case {
        std::string what;
        bool startStart, startExit;
        bool startRoom;
        bool finishOn;
    };
    // Either flag sets the start-room state, and passing without one clears it. The partner's
    // finish volume goes off for startStart and on for startExit, and startExit wins when both are
    // set. The finish value of the first row is not checked.
    const std::vector<Case> cases = {
        {"no flag", false, false, false, false},
        {"startStart", true, false, true, false},
        {"startExit", false, true, true, true},
        {"both", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play::VL& v = volume("V", {10, 0, 0}, 0, {0, 0, 0}, 0);
        play::VL& t = volume("T", {0, 0, 0}, 0, {0, 0, 40}, 0);
        play::VL& elsewhere = volume("Elsewhere", {0, 0, 0}, 0, {0, 0, 0}, 0);
        v.target = &t;
        // The partner starts out linked elsewhere, so the test sees that a flagged passage links
        // it back to the entered volume and an unflagged one leaves the link alone.
        t.target = &elsewhere;
        v.startStart = c.startStart;
        v.startExit = c.startExit;
        engine::GameObject& finish = w.h.createObject("Finish");
        t.FinishTrigger = &finish.addComponent<engine::BoxCollider>();
        // The finish volume and the start-room state begin as the opposite of what is expected, so
        // a passage that writes nothing cannot pass by luck.
        t.FinishTrigger->setEnabled(!c.finishOn);
        kill->startRoom = !c.startRoom;
        // Gravity starts out sideways along x. A flagged passage must turn it to point down again,
        // and an unflagged one must keep it.
        w.body.Gravity = {9.81f, 0, 0};
        pass(v);
        EXPECT_EQ(kill->startRoom, c.startRoom);
        const bool flagged = c.startStart || c.startExit;
        EXPECT_EQ(t.target.get(), flagged ? &v : &elsewhere);
        EXPECT_EQ(w.body.Gravity, flagged ? Vector3(0, -9.81f, 0) : Vector3(9.81f, 0, 0));
        if (flagged) {
            EXPECT_EQ(t.FinishTrigger->enabled(), c.finishOn);
        }
        for (play::VL* made : {&v, &t, &elsewhere}) engine::destroy(&made->gameObject());
        engine::destroy(&finish);
        w.steps(1);
    }
}

}  // namespace
}  // namespace playtest
