/*
 * Steps bodies through the physics world in fixed steps of 0.02 s and compares their motion with
 * simple mechanics: free fall, impulses, drag, friction and bounces. Most tests build a body with
 * the fixture's helpers, change it through RigidBody, step, and read the position or velocity
 * back. Tests that repeat a scene with different settings create a harness of their own for each
 * run, so no run leaves bodies behind for the next. Tolerances are loose where contacts or the
 * step size shape the result, and tight or exact where the outcome is plain arithmetic.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {
namespace {

using Bodies = PhysicsFixture;

TEST_F(Bodies, BodyFallsAndComesToRestOnAFloor) {
    floor();
    RigidBody& body = dynamicBox("Box", {0, 5, 0});
    physicsSeconds(0.5f);
    float fallen = body.position().y;
    // Half a second of free fall covers 0.5 * 9.81 * 0.25 = 1.23, so the box should be near 3.77;
    // the 0.1 allows for stepping.
    EXPECT_LT(fallen, 5.0f - 0.5f * 9.81f * 0.25f + 0.1f);
    EXPECT_LT(body.velocity().y, -4.0f);
    physicsSeconds(4.0f);
    // The floor's top is at y 0, so a unit box rests with its centre at 0.5.
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.position().x, 0.0f, 0.01f);
    EXPECT_TRUE(Quaternion::approximately(body.rotation(), Quaternion::identity(), 1e-3f));
    EXPECT_TRUE(body.isSleeping());
    // The transform must carry exactly the pose the body reports, not one that is a step behind.
    EXPECT_EQ(body.transform().position(), body.position());
}

// Impulse divides by the mass, 4 / 2 = 2, while VelocityChange ignores it and gives 4. Force
// divides by the mass and also acts over the step: 100 / 2 * 0.02 = 1.
TEST_F(Bodies, ForcesImpulsesAndVelocityChanges) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 push;
        Vector3 velocity;  // after one step
    } cases[] = {
        {ForceMode::Impulse, 2.0f, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, 2.0f, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::Force, 2.0f, {100, 0, 0}, {1, 0, 0}},  // 100 / 2 over 0.02 s
    };
    for (const Case& c : cases) {
        engine::testing::Harness local;
        GameObject& o = local.createObject("Body");
        o.addComponent<SphereCollider>();
        RigidBody& body = o.addComponent<RigidBody>();
        body.setUseGravity(false);
        body.setMass(c.mass);
        body.addForce(c.push, c.mode);
        local.step(kStep);
        EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4f);
        // A second step without a new push must leave the velocity alone; a force that was kept
        // would bring the Force case to 2.
        local.step(kStep);
        EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4f) << "a force lasts one step only";
    }
}

TEST_F(Bodies, TorqueSpinsAndAngularDragSlows) {
    GameObject& o = object("Wheel", {0, 0, 0});
    o.addComponent<SphereCollider>();
    RigidBody& body = o.addComponent<RigidBody>();
    body.setUseGravity(false);
    // Cleared so that the first reading shows the torque alone.
    body.setAngularDrag(0.0f);
    body.addTorque({0, 0, 1}, ForceMode::VelocityChange);
    physicsSteps(1);
    EXPECT_NEAR(body.angularVelocity().z, 1.0f, 1e-4f);
    body.setAngularDrag(0.5f);
    physicsSeconds(1.0f);
    // Each step keeps 1 - 0.5 * 0.02 = 0.99 of the spin, and one second is 50 steps, which leaves
    // about 0.605.
    EXPECT_NEAR(body.angularVelocity().z, std::pow(0.99f, 50.0f), 1e-3f);
}

TEST_F(Bodies, DragTakesItsFractionOfTheVelocityPerSecond) {
    GameObject& o = object("Puck", {0, 0, 0});
    o.addComponent<SphereCollider>();
    RigidBody& body = o.addComponent<RigidBody>();
    body.setUseGravity(false);
    body.setDrag(0.5f);
    body.setVelocity({10, 0, 0});
    physicsSeconds(1.0f);
    // Linear drag follows the same rule as angular drag: 10 * 0.99^50 is about 6.05.
    EXPECT_NEAR(body.velocity().x, 10.0f * std::pow(0.99f, 50.0f), 1e-3f);
}

TEST_F(Bodies, ConstraintsFreezeAxes) {
    GameObject& o = object("Slider", {0, 0, 0});
    o.addComponent<BoxCollider>();
    RigidBody& body = o.addComponent<RigidBody>();
    body.setUseGravity(false);
    // X and all rotation are frozen, so the velocity along x and the torque must have no effect,
    // while z still covers 3 units in a second.
    body.setConstraints(Freeze::PositionX | Freeze::Rotation);
    body.setVelocity({3, 0, 3});
    body.addTorque({5, 5, 5}, ForceMode::VelocityChange);
    physicsSeconds(1.0f);
    EXPECT_NEAR(body.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.position().z, 3.0f, 1e-3f);
    EXPECT_EQ(body.rotation(), Quaternion::identity());
    // Constraints can be lifted on a live body. The velocity is set again afterwards, and the body
    // then moves along the axis that was frozen.
    body.setConstraints(Freeze::None);
    body.setVelocity({3, 0, 0});
    physicsSeconds(1.0f);
    EXPECT_NEAR(body.position().x, 3.0f, 1e-3f);
}

TEST_F(Bodies, GravitySwitchAndGlobalGravity) {
    RigidBody& body = dynamicBox("Box", {0, 0, 0});
    body.setUseGravity(false);
    physicsSeconds(1.0f);
    EXPECT_EQ(body.position(), Vector3(0, 0, 0));
    body.setUseGravity(true);
    // Gravity is replaced before the body takes a step with it switched on, so y must stay at 0
    // and z alone gains 2 per second.
    Physics::setGravity({0, 0, 2});
    physicsSeconds(1.0f);
    EXPECT_NEAR(body.velocity().z, 2.0f, 1e-3f);
    EXPECT_NEAR(body.position().y, 0.0f, 1e-5f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    floor();
    RigidBody& pusher = dynamicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    pusher.setKinematic(true);
    RigidBody& crate = dynamicBox("Crate", {0, 0.5f, 0});
    physicsSeconds(0.5f);
    EXPECT_EQ(pusher.position(), Vector3(-3, 0.5f, 0)) << "kinematic bodies do not fall";
    for (int i = 0; i < 100; ++i) {
        // The move takes effect in the next step, so each one is followed by a step before the
        // position is read again. A hundred moves of 0.04 carry the pusher from -3 to 1.
        pusher.movePosition(pusher.position() + Vector3{0.04f, 0, 0});
        physicsSteps(1);
    }
    EXPECT_NEAR(pusher.position().x, 1.0f, 1e-4f);
    // The pusher's front face ends at 1 + 0.5 = 1.5, so a crate beyond that was pushed along and
    // not passed through.
    EXPECT_GT(crate.position().x, 1.5f);
}

TEST_F(Bodies, SwitchingKinematicOffLetsTheBodyFallAtOnce) {
    RigidBody& body = dynamicBox("Cube", {0, 10, 0});
    body.setKinematic(true);
    physicsSeconds(0.5f);
    EXPECT_EQ(body.position().y, 10.0f);
    // The push follows with no step between, so the body must already take forces as a dynamic
    // one. In half a second it falls about 1.2 from y 10 and drifts 2.5 along z.
    body.setKinematic(false);
    body.addForce({0, 0, 5}, ForceMode::VelocityChange);
    physicsSeconds(0.5f);
    EXPECT_LT(body.position().y, 9.0f);
    EXPECT_GT(body.position().z, 2.0f);
}

TEST_F(Bodies, TeleportingTheTransformMovesTheBody) {
    floor();
    RigidBody& body = dynamicBox("Box", {0, 0.5f, 0});
    physicsSeconds(1.0f);
    // Writes the transform, not the body. The next step has to adopt the new pose instead of
    // overwriting it with the old one.
    body.transform().setPosition({5, 0.5f, 5});
    physicsSteps(1);
    EXPECT_NEAR(body.position().x, 5.0f, 0.01f);
    EXPECT_NEAR(body.position().z, 5.0f, 0.01f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, BouncinessAndFrictionCombine) {
    // Returns the highest point the ball reaches after its first bounce, or 0 if it never bounces.
    auto bounceHeight = [](float bounciness, MaterialCombine mode) {
        engine::testing::Harness local;
        GameObject& ground = local.createObject("Floor");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vector3{20, 1, 20});
        GameObject& ball = local.createObject("Ball");
        ball.transform().setPosition({0, 3, 0});
        auto material = std::make_shared<PhysicsMaterial>();
        material->bounciness = bounciness;
        material->bounceCombine = mode;
        ball.addComponent<SphereCollider>().setMaterial(material);
        RigidBody& body = ball.addComponent<RigidBody>();
        bool landed = false;
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            local.step(kStep);
            // Only upward motion marks the landing. Without this the starting height of 3 would
            // count as the highest point.
            landed = landed || body.velocity().y > 0.5f;
            if (landed) highest = std::max(highest, body.position().y);
        }
        return highest;
    };
    // The combine mode is set on the ball alone and must still govern the contact: Maximum of 1
    // and the floor's 0 keeps the full bounce.
    EXPECT_GT(bounceHeight(1.0f, MaterialCombine::Maximum), 2.0f);
    EXPECT_LT(bounceHeight(1.0f, MaterialCombine::Multiply), 0.6f);  // times the floor's 0

    // Returns how far a crate started at 5 units per second slides in 100 steps, or 2 seconds, on
    // ground with the given friction.
    auto slideDistance = [](float friction) {
        engine::testing::Harness local;
        GameObject& ground = local.createObject("Floor");
        ground.transform().setPosition({0, -0.5f, 0});
        auto slippery = std::make_shared<PhysicsMaterial>();
        slippery->friction = friction;
        slippery->frictionCombine = MaterialCombine::Minimum;
        ground.addComponent<BoxCollider>(Vector3{100, 1, 100}).setMaterial(slippery);
        GameObject& crate = local.createObject("Crate");
        crate.transform().setPosition({0, 0.5f, 0});
        crate.addComponent<BoxCollider>();
        RigidBody& body = crate.addComponent<RigidBody>();
        // One step lets the crate meet the ground before it is set in motion.
        local.step(kStep);
        body.setVelocity({5, 0, 0});
        for (int i = 0; i < 100; ++i) local.step(kStep);
        return body.position().x;
    };
    // With no friction, 2 seconds at 5 would cover 10 units. With 0.6 the crate stops after about
    // 2.12 units, in under a second, so the run is long enough for both.
    EXPECT_GT(slideDistance(0.0f), 9.0f);
    // Minimum of 1 and the crate's 0.6: v^2 / (2 * 0.6 * g).
    EXPECT_NEAR(slideDistance(1.0f), 25.0f / (2.0f * 0.6f * 9.81f), 0.3f);
}

TEST_F(Bodies, ColliderCentresAndChildrenShapeTheBody) {
    floor();
    GameObject& root = object("Dumbbell", {0, 3, 0});
    root.addComponent<BoxCollider>(Vector3::one(), Vector3{0, 0, 0});
    GameObject& weight = object("Weight", {2, 3, 0}, &root.transform());
    weight.addComponent<BoxCollider>();
    // Added after both colliders, the body must gather the child's box as well as its own.
    RigidBody& body = root.addComponent<RigidBody>();
    EXPECT_NEAR(body.centerOfMass().x, 1.0f, 1e-5f);  // two equal boxes: halfway
    physicsSeconds(3.0f);
    // Both boxes rest on the floor: the body neither fell through nor tipped over.
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(weight.transform().position().y, 0.5f, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({weight.transform().position().x, 5, 0}, {0, -1, 0}, hit));
    // The hit names the child that owns the collider as its object and the parent's body as its
    // rigidbody, so the two can belong to different objects.
    EXPECT_EQ(hit.gameObject(), &weight);
    EXPECT_EQ(hit.rigidbody.get(), &body);

    // A centre set by hand replaces the one worked out from the colliders.
    body.setCenterOfMass({0, 0, 0});
    EXPECT_EQ(body.centerOfMass(), Vector3(0, 0, 0));
}

TEST_F(Bodies, CollidersLeaveABodyThatIsDisabledAndRejoinItsReturn) {
    RigidBody& body = dynamicBox("Box", {0, 0, 0});
    Collider& collider = *body.gameObject().getComponent<Collider>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    body.setEnabled(false);
    // The collider detaches as soon as the body is disabled, without waiting for a step, and
    // attaches again just as promptly when it returns.
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    physicsSeconds(0.5f);
    EXPECT_EQ(body.position(), Vector3(0, 0, 0));
    body.setEnabled(true);
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    physicsSeconds(0.5f);
    EXPECT_LT(body.position().y, -0.5f);
}

TEST_F(Bodies, BodyWithoutCollidersStillFalls) {
    GameObject& o = object("Ghost", {0, 0, 0});
    RigidBody& body = o.addComponent<RigidBody>();
    physicsSeconds(1.0f);
    // Stepping does not land exactly on the formula for one second of fall, hence the tolerance of
    // 0.2.
    EXPECT_NEAR(body.position().y, -0.5f * 9.81f, 0.2f);
}

TEST_F(Bodies, SleepAndWake) {
    RigidBody& body = dynamicBox("Box", {0, 0, 0});
    // The body hangs in mid-air with gravity on, so only its sleep holds it there; nothing but
    // wakeUp starts the fall.
    body.sleep();
    EXPECT_TRUE(body.isSleeping());
    physicsSeconds(0.5f);
    EXPECT_EQ(body.position(), Vector3(0, 0, 0));
    body.wakeUp();
    EXPECT_FALSE(body.isSleeping());
    physicsSeconds(0.5f);
    EXPECT_LT(body.position().y, -0.5f);
}

}  // namespace
}  // namespace physicstest
