/*
 * Drives a CharacterController through whole physics steps with a small Walker behaviour, and
 * twice by calling move directly. Walker turns a walk velocity plus its own gravity into one
 * displacement per fixed step, using the grounded state left by the previous move. The tests then
 * compare the resting position with the geometry, allowing for capsule radius, half height and
 * skin width. Tests that loop over cases build a separate world for each case.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace physicstest {
namespace {

// A controller walking with gravity, one move per physics step.
class Walker : public Behaviour {
public:
    Vector3 walk;
    void fixedUpdate() override {
        // The lookup is dereferenced unchecked, so a Walker needs a CharacterController on the
        // same object.
        auto& controller = *getComponent<CharacterController>();
        // On the ground a constant downward speed replaces the accumulated fall, so each move
        // still presses into the floor and the next walk off an edge does not start at an old
        // falling speed.
        fall_ = controller.isGrounded() ? -1.0f : fall_ - 9.81f * kStep;
        controller.move((walk + Vector3{0, fall_, 0}) * kStep);
    }

private:
    // Vertical speed carried from step to step, negative when falling.
    float fall_ = 0.0f;
};

class Controllers : public PhysicsFixture {
protected:
    CharacterController& controller(Vector3 position, Vector3 walk = Vector3::zero()) {
        GameObject& o = object("Player", position);
        auto& c = o.addComponent<CharacterController>();
        o.addComponent<Walker>().walk = walk;
        return c;
    }
    // The lowest point of the capsule.
    static float feet(const CharacterController& c) { return c.transform().position().y - c.height() * 0.5f; }

    // A ramp rising toward +z at `degrees`, its surface through the origin.
    void ramp(float degrees) {
        BoxCollider& r = box("Ramp", {0, 0, 0}, {10, 1, 40});
        r.transform().setRotation(Quaternion::euler(-degrees, 0, 0));
        r.transform().setPosition(r.transform().rotation() * Vector3{0, -0.5f, 0});
    }
};

TEST_F(Controllers, LandsAndRestsSkinWidthAboveTheGround) {
    floor();
    CharacterController& c = controller({0, 3, 0});
    physicsSeconds(2.0f);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(feet(c), c.skinWidth(), 2e-3f);
    EXPECT_TRUE(hasFlag(c.collisionFlags(), CollisionFlags::Below));
}

TEST_F(Controllers, ClimbsAStepBelowTheOffsetAndStopsAtATallerOne) {
    struct Case {
        float stepHeight;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepHeight);
        // Each case gets its own harness, so objects from the previous one cannot get in the way.
        // The scene of the fixture is left empty.
        engine::testing::Harness local;
        GameObject& ground = local.createObject("Floor");
        // The box is 1 thick, so its top lies at y = 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vector3{40, 1, 40});
        GameObject& step = local.createObject("Step");
        // Raised by half its height to stand on the floor. It is 20 deep and centred at z = 13, so
        // its near face is at z = 3.
        step.transform().setPosition({0, c.stepHeight * 0.5f, 13.0f});
        step.addComponent<BoxCollider>(Vector3{10, c.stepHeight, 20});
        GameObject& player = local.createObject("Player");
        player.transform().setPosition({0, 1.1f, 0});
        auto& controller = player.addComponent<CharacterController>();
        player.addComponent<Walker>().walk = {0, 0, 3};
        local.steps(150, kStep);
        Vector3 at = player.transform().position();
        if (c.climbs) {
            EXPECT_GT(at.z, 5.0f);
            // The object sits at the centre of the capsule, 1 above its feet.
            EXPECT_NEAR(at.y - 1.0f, c.stepHeight + controller.skinWidth(), 5e-3f);
        } else {
            // Stopped at the step's face (the raised capsule's round bottom meets its edge a little earlier).
            EXPECT_GT(at.z, 2.3f);
            // The face at 3 less the capsule radius of 0.5.
            EXPECT_LT(at.z, 2.5f);
            // A failed climb must leave the character at floor level, not partly raised.
            EXPECT_NEAR(at.y - 1.0f, controller.skinWidth(), 5e-3f);
            EXPECT_TRUE(hasFlag(controller.collisionFlags(), CollisionFlags::Sides));
        }
    }
}

TEST_F(Controllers, SlidesAlongAWallItWalksInto) {
    floor();
    // The near face is at z = 2.5, so the centre can get no further than 2.0, less the skin width.
    box("Wall", {0, 1, 3}, {20, 2, 1});
    CharacterController& c = controller({0, 1.1f, 0}, {2, 0, 2});
    physicsSeconds(3.0f);
    Vector3 at = c.transform().position();
    EXPECT_LT(at.z, 2.0f);
    EXPECT_GT(at.z, 2.0f - c.skinWidth() - 0.01f);
    // Unhindered, 3 seconds at speed 2 would cover 6.
    EXPECT_GT(at.x, 5.0f);  // kept going along the wall
}

TEST_F(Controllers, WalksUpGentleSlopesButNotSteepOnesAndSlidesDownThem) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{30.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        engine::testing::Harness local;
        GameObject& ground = local.createObject("Ramp");
        ground.addComponent<BoxCollider>(Vector3{10, 1, 40});
        // A positive pitch turns forward down, so the angle is negated to make the ramp rise
        // toward +z.
        ground.transform().setRotation(Quaternion::euler(-c.degrees, 0, 0));
        // Moves the box half its thickness along its own down direction, which brings the top
        // surface through the origin.
        ground.transform().setPosition(ground.transform().rotation() * Vector3{0, -0.5f, 0});
        GameObject& player = local.createObject("Player");
        // Dividing by the cosine puts the centre 2 units from the slope, measured at right angles,
        // for any tilt: a height of about 2.31 at 30 degrees and 4 at 60.
        float startHeight = 2.0f / std::cos(c.degrees * math::kDeg2Rad);
        player.transform().setPosition({0, startHeight, 0});
        player.addComponent<CharacterController>();
        player.addComponent<Walker>().walk = {0, 0, 2};
        local.steps(100, kStep);
        float y = player.transform().position().y;
        // Both bounds are relative to the start in the air, so the climb has to make up for the
        // initial drop as well.
        if (c.climbs)
            EXPECT_GT(y, startHeight + 1.0f);
        else
            EXPECT_LT(y, startHeight - 0.5f);
    }
}

TEST_F(Controllers, HitsTheCeilingWhenMovingUp) {
    box("Ceiling", {0, 3.5f, 0}, {10, 1, 10});
    GameObject& o = object("Player", {0, 0, 0});
    auto& c = o.addComponent<CharacterController>();
    // There is no Walker here, so this single displacement is the whole movement and no gravity
    // pulls the character back.
    CollisionFlags flags = c.move({0, 5, 0});
    EXPECT_TRUE(hasFlag(flags, CollisionFlags::Above));
    // The underside of the ceiling is at 3, and the head is 1 above the centre.
    EXPECT_NEAR(o.transform().position().y, 3.0f - 1.0f - c.skinWidth(), 1e-3f);
}

TEST_F(Controllers, IgnoresTriggersAndIgnoredPairsAndDoesNotMoveWhenDisabled) {
    box("Volume", {0, 0, 3}, {4, 4, 1}).setTrigger(true);
    BoxCollider& glass = box("Glass", {0, 0, 6}, {4, 4, 1});
    box("Wall", {0, 0, 9}, {4, 4, 1});
    GameObject& o = object("Player", {0, 0, 0});
    auto& c = o.addComponent<CharacterController>();
    world().ignoreCollision(c, glass);
    // One long move crosses all three boxes. Only the wall may stop it, with its near face at 8.5.
    c.move({0, 0, 20});
    EXPECT_NEAR(o.transform().position().z, 8.5f - 0.5f - c.skinWidth(), 1e-3f);
    c.setEnabled(false);
    // A disabled controller reports no contact and, as the next check shows, stays in place.
    EXPECT_EQ(c.move({0, 0, -5}), CollisionFlags::None);
    EXPECT_NEAR(o.transform().position().z, 8.5f - 0.5f - c.skinWidth(), 1e-3f);
}

}  // namespace
}  // namespace physicstest
