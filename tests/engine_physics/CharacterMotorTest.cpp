/*
 * Drives a CharacterMotor through physics steps by way of Pilot, a receiver that supplies rotation
 * and velocity and records the motor's callbacks. The motor asks the receiver what to do during
 * each step, so the tests steer by setting fields on Pilot and then read back its journal, the
 * transform and the ground state. Motor and receiver point at each other: both links must be set
 * before the first step, which the character helper does.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMotor.h"

namespace physicstest {
namespace {

// Walks on stable ground and falls under gravity otherwise; writes down the motor's calls.
class Pilot : public Behaviour, public CharacterMotorReceiver {
public:
    // Read without a null check in UpdateVelocity, so it must be set before the motor runs.
    CharacterMotor* motor = nullptr;
    Vector3 walk;
    // An absolute orientation handed over at each step, not a turn per step.
    Quaternion turnTo = Quaternion::identity();
    // A request for one jump; it is used up by the first step that finds stable ground.
    float jumpSpeed = 0.0f;
    // Compared by address; the colliders belong to the scene.
    std::vector<const Collider*> rejected;
    Journal calls;

    void UpdateRotation(Quaternion& rotation, float) override {
        note("rotation");
        rotation = turnTo;
    }
    // The velocity is passed by reference and carries over: on stable ground it is replaced by the
    // walk, in the air gravity is added to what is already there.
    void UpdateVelocity(Vector3& velocity, float deltaTime) override {
        note("velocity");
        if (motor->isStableOnGround()) {
            velocity = walk;
            if (jumpSpeed > 0.0f) {
                // The motor is told to leave the ground before the upward speed is added, so that
                // grounding does not hold the character down.
                motor->forceUnground();
                // The exchange clears the request while reading it, so one request gives one jump.
                velocity += motor->characterUp() * std::exchange(jumpSpeed, 0.0f);
            }
        } else {
            velocity += Vector3{0, -9.81f, 0} * deltaTime;
        }
    }
    void BeforeCharacterUpdate(float) override { note("before"); }
    void PostGroundingUpdate(float) override { note("post-grounding"); }
    void AfterCharacterUpdate(float) override { note("after"); }
    // Not written to the journal, so the number of times the motor asks does not affect the test
    // of the call order.
    bool IsColliderValidForCollisions(Collider& collider) override {
        return std::find(rejected.begin(), rejected.end(), &collider) == rejected.end();
    }
    void OnGroundHit(Collider& collider, Vector3, Vector3, const StabilityReport& report) override {
        note(std::string("ground ") + collider.gameObject().name() + (report.isStable ? " stable" : " unstable"));
    }
    void OnMovementHit(Collider& collider, Vector3, Vector3, const StabilityReport&) override {
        note("movement " + collider.gameObject().name());
    }
    // The report is left as the motor filled it in, so the motor's own judgement of stability
    // stands.
    void OnHitStabilityReport(Collider&, Vector3, Vector3, Vector3, Quaternion, StabilityReport&) override {
        note("stability");
    }
    void OnDiscreteCollision(Collider& collider) override { note("overlap " + collider.gameObject().name()); }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
};

class Motors : public PhysicsFixture {
protected:
    // A character standing (capsule radius 0.5, height 2, centred on its object) with its feet at `feet`.
    Pilot& character(Vector3 feet, Vector3 walk = Vector3::zero()) {
        // The centre is 1 above the feet, and the extra 0.01 keeps the capsule from starting in
        // contact with the floor.
        GameObject& o = object("Player", feet + Vector3{0, 1.01f, 0});
        auto& motor = o.addComponent<CharacterMotor>();
        auto& pilot = o.addComponent<Pilot>();
        pilot.motor = &motor;
        pilot.walk = walk;
        motor.setReceiver(&pilot);
        return pilot;
    }

    // A ramp rising toward +z at `degrees`, its surface through the origin.
    void ramp(float degrees) {
        BoxCollider& r = box("Ramp", {0, 0, 0}, {10, 1, 40});
        // Negated because a positive pitch tilts forward down.
        r.transform().setRotation(Quaternion::euler(-degrees, 0, 0));
        // Shifts the box by half its thickness along its own down direction, so the surface and
        // not the centre passes through the origin.
        r.transform().setPosition(r.transform().rotation() * Vector3{0, -0.5f, 0});
    }

    // Feet on a ramp through the origin, above the point z = 0.
    static Vector3 onRamp(float degrees) { return {0, 0.5f / std::cos(degrees * math::kDeg2Rad) - 0.5f, 0}; }
};

TEST_F(Motors, WalksIntoAWallAndSlidesAlongIt) {
    floor();
    // The near face is at z = 2.5, and the radius of 0.5 stops the centre just short of 2.0.
    box("Wall", {0, 1.5f, 3}, {30, 3, 1});
    Pilot& pilot = character({0, 0, 0}, {2, 0, 2});
    physicsSeconds(3.0f);
    Vector3 at = pilot.transform().position();
    EXPECT_LT(at.z, 2.0f);
    EXPECT_GT(at.z, 1.9f);
    EXPECT_GT(at.x, 4.5f);
    EXPECT_TRUE(pilot.motor->isStableOnGround());
    EXPECT_NE(std::find(pilot.calls.begin(), pilot.calls.end(), "movement Wall"), pilot.calls.end());
}

TEST_F(Motors, StaysGroundedOnASlopeBelowItsLimit) {
    ramp(30.0f);
    // A round bottom touches a slope beside its lowest point, so the feet hang above the surface
    // at z = 0: 0.5 / cos(30) - 0.5 is about 0.077.
    Pilot& pilot = character(onRamp(30.0f));
    pilot.motor->setMaxStableSlopeAngle(45.0f);
    physicsSeconds(1.0f);
    // Measured after a second of settling, so only creep during the next two seconds counts
    // against the limit.
    Vector3 settled = pilot.transform().position();
    physicsSeconds(2.0f);
    EXPECT_TRUE(pilot.motor->isStableOnGround());
    EXPECT_NEAR(Vector3::angle(pilot.motor->groundNormal(), Vector3::up()), 30.0f, 0.5f);
    EXPECT_LT(Vector3::distance(pilot.transform().position(), settled), 1e-3f);
}

TEST_F(Motors, SlidesOffASteeperSlope) {
    ramp(55.0f);
    Pilot& pilot = character(onRamp(55.0f));
    // The slope is 10 degrees over the limit, so Pilot takes its falling branch and gravity pulls
    // the character down the ramp.
    pilot.motor->setMaxStableSlopeAngle(45.0f);
    float start = pilot.transform().position().y;
    physicsSeconds(1.0f);
    EXPECT_FALSE(pilot.motor->isStableOnGround());
    EXPECT_LT(pilot.transform().position().y, start - 1.0f);
    EXPECT_LT(pilot.transform().position().z, -0.5f);  // down the slope, not through it
}

TEST_F(Motors, PassesThroughAWallWhosePairIsIgnoredOrThatItsControllerRejects) {
    for (bool byIgnoredPair : {true, false}) {
        SCOPED_TRACE(byIgnoredPair);
        engine::testing::Harness local;
        GameObject& ground = local.createObject("Floor");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vector3{40, 1, 40});
        GameObject& wall = local.createObject("Wall");
        wall.transform().setPosition({0, 1.5f, 3});
        auto& wallCollider = wall.addComponent<BoxCollider>(Vector3{30, 3, 1});
        GameObject& player = local.createObject("Player");
        player.transform().setPosition({0, 1.01f, 0});
        auto& motor = player.addComponent<CharacterMotor>();
        auto& pilot = player.addComponent<Pilot>();
        pilot.motor = &motor;
        pilot.walk = {0, 0, 3};
        motor.setReceiver(&pilot);
        // The two ways differ in where the decision sits: the physics world holds a pair naming
        // the motor's own capsule, while Pilot answers a query for each collider.
        if (byIgnoredPair)
            local.scene().service<PhysicsWorld>().ignoreCollision(*motor.capsule(), wallCollider);
        else
            pilot.rejected.push_back(&wallCollider);
        local.steps(100, kStep);
        // The wall ends at z = 3.5, so 5 is well beyond it.
        EXPECT_GT(player.transform().position().z, 5.0f);
        // Only the wall is let through; the floor must still carry the character.
        EXPECT_TRUE(motor.isStableOnGround());
    }
}

TEST_F(Motors, CallsItsReceiverInOrderEachStep) {
    floor();
    Pilot& pilot = character({0, 0, 0});
    physicsSteps(5);
    // The first five steps let the character settle, and their calls are dropped so that a single
    // steady step remains.
    pilot.calls.clear();
    physicsSteps(1);
    // The whole journal is compared, so an extra or missing call fails too. Grounding comes before
    // rotation and velocity, which lets UpdateVelocity act on the ground found in the same step.
    EXPECT_EQ(pilot.calls, (Journal{"before", "stability", "ground Floor stable", "post-grounding", "rotation",
                                    "velocity", "after"}));
}

TEST_F(Motors, ClimbsALedgeBelowItsStepHeightAndStopsAtATallerOne) {
    floor();
    // The two obstacles stand side by side with their near faces at z = 3; their tops are at 0.3
    // and 0.8.
    box("Ledge", {-3, 0.15f, 13}, {4, 0.3f, 20});
    box("Block", {3, 0.4f, 13}, {4, 0.8f, 20});
    Pilot& low = character({-3, 0, 0}, {0, 0, 2});
    physicsSeconds(3.0f);
    EXPECT_GT(low.transform().position().z, 4.0f);
    // Standing on the ledge, the feet are one skin width above its top.
    EXPECT_NEAR(low.transform().position().y - 1.0f, 0.3f + low.motor->skinWidth(), 0.01f);
    Pilot& high = character({3, 0, 0}, {0, 0, 2});
    physicsSeconds(3.0f);
    // The face at 3 less the radius gives 2.5, with 0.1 to spare.
    EXPECT_LT(high.transform().position().z, 2.6f);
    EXPECT_NEAR(high.transform().position().y - 1.0f, high.motor->skinWidth(), 0.01f);
}

TEST_F(Motors, JumpsOffTheGroundAndLandsAgain) {
    floor();
    Pilot& pilot = character({0, 0, 0});
    // The jump is read only on stable ground, so the character has to settle first.
    physicsSteps(5);
    pilot.jumpSpeed = 5.0f;
    physicsSteps(10);
    EXPECT_FALSE(pilot.motor->isStableOnGround());
    EXPECT_GT(pilot.transform().position().y, 1.5f);
    // A jump at speed 5 lasts about 2 * 5 / 9.81, or 1.02 seconds, so the landing falls well
    // within this time.
    physicsSeconds(2.0f);
    EXPECT_TRUE(pilot.motor->isStableOnGround());
    EXPECT_NEAR(pilot.transform().position().y - 1.0f, pilot.motor->skinWidth(), 0.01f);
}

TEST_F(Motors, TakesTheReceiversRotationAndCanBePlacedAtOnce) {
    floor();
    Pilot& pilot = character({0, 0, 0});
    pilot.turnTo = Quaternion::euler(0, 90, 0);
    physicsSteps(1);
    EXPECT_TRUE(Quaternion::approximately(pilot.transform().rotation(), pilot.turnTo));
    // A yaw of 90 takes forward from +z to +x.
    EXPECT_NEAR(pilot.motor->characterForward().x, 1.0f, 1e-5f);
    pilot.motor->setPositionAndRotation({5, 1.01f, 5}, Quaternion::identity());
    // No step runs in between: the placement must reach the transform at once and unchanged.
    EXPECT_EQ(pilot.transform().position(), Vector3(5, 1.01f, 5));
}

TEST_F(Motors, CapsuleDimensionsAndTriggersSeeTheCharacter) {
    Journal journal;
    floor();
    BoxCollider& zone = box("Zone", {0, 1, 4}, {4, 2, 2});
    zone.setTrigger(true);
    zone.gameObject().addComponent<ContactLog>(journal);
    Pilot& pilot = character({0, 0, 0}, {0, 0, 2});
    // The centre moves down by 0.3 while the half height shrinks from 1 to 0.7, so the bottom
    // stays 1 below the object and the feet do not move.
    pilot.motor->setCapsuleDimensions(0.35f, 1.4f, -0.3f);
    EXPECT_EQ(pilot.motor->capsuleHeight(), 1.4f);
    EXPECT_EQ(pilot.motor->capsuleCenter(), Vector3(0, -0.3f, 0));
    EXPECT_EQ(pilot.motor->capsule()->radius(), 0.35f);
    physicsSeconds(2.0f);
    // Has to stop the test here, because front() on an empty journal is undefined.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "Zone trigger-enter Player");
}

TEST_F(Motors, PushesItselfOutOfWhatItOverlaps) {
    floor();
    // The near face is at x = 0.3, so a capsule of radius 0.5 at the origin starts 0.2 inside.
    box("Crate", {0.8f, 1, 0});
    Pilot& pilot = character({0, 0, 0});
    // A single step has to be enough to push the character clear.
    physicsSteps(1);
    EXPECT_NE(std::find(pilot.calls.begin(), pilot.calls.end(), "overlap Crate"), pilot.calls.end());
    EXPECT_LT(pilot.transform().position().x, 0.3f - 0.5f + 1e-3f);
}

TEST_F(Motors, StandsStillWithoutALiveReceiver) {
    floor();
    Pilot& pilot = character({0, 3, 0});
    pilot.motor->setReceiver(nullptr);
    // Gravity comes from the receiver, so without one the character hangs in the air at its start
    // height.
    physicsSeconds(0.5f);
    EXPECT_EQ(pilot.transform().position().y, 4.01f);
    pilot.motor->setReceiver(&pilot);
    // Taken before the destroy, since the pilot can no longer be asked for its transform
    // afterwards.
    Transform& body = pilot.transform();
    // Destroys only the component. The motor was given this receiver just before and must notice
    // that it is gone instead of calling it.
    engine::destroy(&pilot);
    physicsSeconds(0.5f);
    EXPECT_EQ(body.position().y, 4.01f);
}

}  // namespace
}  // namespace physicstest
