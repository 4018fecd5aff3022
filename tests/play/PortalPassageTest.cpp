// The mapping through a portal pair, the exit speeds of the player and of loose bodies, the view texture size, the
// yaw a floor portal takes and the rotation read from a matrix.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/portals/PortalPassage.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTolerance = 1e-4f;

// Compares by component, so a failure names the axis that is off, and the label tells which table
// row it came from.
void expectNear(Vector3 actual, Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << label;
}

// Facing directions of the openings used below.
const Quaternion kWallNorth = Quaternion::identity();      // faces +Z
const Quaternion kWallEast = Quaternion::euler(0, 90, 0);  // faces +X
const Quaternion kFloor = Quaternion::euler(-90, 0, 0);    // faces up
const Quaternion kCeiling = Quaternion::euler(90, 0, 0);   // faces down
const Vector3 kGravity{0.0f, -9.81f, 0.0f};

// Pins down the sign convention of euler(). If a rotation were reversed, this test would point to
// the cause, while the tables below would just show wrong vectors.
TEST(PortalPassage, OpeningsFaceTheWayTheTablesAssume) {
    expectNear(kWallEast * Vector3::forward(), {1, 0, 0}, "east wall");
    expectNear(kFloor * Vector3::forward(), {0, 1, 0}, "floor");
    expectNear(kCeiling * Vector3::forward(), {0, -1, 0}, "ceiling");
}

// Mapping is a half turn about the entry's up axis followed by the exit's pose. For wall to wall,
// (0.5, 0.2, 1) becomes (-0.5, 0.2, -1) in the exit's frame. The exit faces +X at x 10, which
// gives (9, 0.2, 0.5), one unit behind it.
TEST(PortalPassage, PosesInFrontOfTheEntryComeOutBehindTheExitFacingAway) {
    struct Case {
        std::string name;
        Vector3 entryPosition;
        Quaternion entryRotation;
        Vector3 exitPosition;
        Quaternion exitRotation;
        Vector3 point, mappedPoint;
        Vector3 velocity, mappedVelocity;
    };
    const Case cases[] = {
        {"wall to wall",
         {0, 0, 0},
         kWallNorth,
         {10, 0, 0},
         kWallEast,
         {0.5f, 0.2f, 1},
         {9, 0.2f, 0.5f},
         {0, 0, -3},
         {3, 0, 0}},
        {"wall to floor",
         {0, 0, 0},
         kWallNorth,
         {0, 0, 5},
         kFloor,
         {0.5f, 0.2f, 1},
         {-0.5f, -1, 4.8f},
         {0, 0, -3},
         {0, 3, 0}},
        {"floor to ceiling",
         {0, 0, 0},
         kFloor,
         {0, 10, 0},
         kCeiling,
         {0.5f, 1, 0.2f},
         {-0.5f, 11, -0.2f},
         {0, -3, 0},
         {0, -3, 0}},
    };
    for (const Case& c : cases) {
        const play::PortalPassage passage(c.entryPosition, c.entryRotation, c.exitPosition, c.exitRotation);
        expectNear(passage.mapPoint(c.point), c.mappedPoint, c.name + " point");
        // A velocity is turned but not shifted: (0, 0, -3) becomes (3, 0, 0), with no trace of the
        // exit's position at x 10.
        expectNear(passage.mapDirection(c.velocity), c.mappedVelocity, c.name + " velocity");
        // What faced into the entry faces out of the exit.
        expectNear(
            passage.mapRotation(Quaternion::lookRotation(-passage.entryForward(), Vector3::up())) * Vector3::forward(),
            passage.exitForward(), c.name + " facing");
        // Every point in the table lies one unit out along its entry's forward, so the depth is 1
        // in each case and positive in front.
        EXPECT_NEAR(passage.entryDepth(c.point), 1.0f, kTolerance) << c.name;
    }
}

// A floor exit throws the player up at 9.5 or more: a fall at 5 leaves at 9.5, while one at 20
// keeps its 20. With a wall exit, the velocity is turned if the entry is a floor, and stays as it
// was if the entry is a wall or ceiling.
TEST(PortalPassage, PlayerGravityVelocityFollowsTheFacingsOfEntryAndExit) {
    struct Case {
        std::string name;
        Quaternion entry, exit;
        Vector3 gravityVelocity, expected;
    };
    const Case cases[] = {
        {"floor to floor, slow fall launches at 9.5", kFloor, kFloor, {0, -5, 0}, {0, 9.5f, 0}},
        {"floor to floor, fast fall keeps its turned speed", kFloor, kFloor, {0, -20, 0}, {0, 20, 0}},
        {"wall to floor launches at 9.5", kWallNorth, kFloor, {0, -1, 0}, {0, 9.5f, 0}},
        {"wall to wall keeps the gravity velocity", kWallNorth, kWallEast, {0, -3, 0}, {0, -3, 0}},
        {"ceiling to wall keeps the gravity velocity", kCeiling, kWallEast, {0, -3, 0}, {0, -3, 0}},
        {"floor to wall turns the fall toward the exit's facing", kFloor, kWallEast, {0, -4, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        const play::PortalPassage passage({0, 0, 0}, c.entry, {20, 0, 0}, c.exit);
        expectNear(passage.playerGravityVelocity(c.gravityVelocity, kGravity), c.expected, c.name);
    }
}

// The entry is a floor in each case. Through a floor exit, speed 1 leaves at 2, and 2.4 is held at
// 2.5 instead of doubling to 4.8. Speed 3 is already above the limit and is not cut down to it. A
// wall exit leaves the speed alone.
TEST(PortalPassage, LooseBodiesLeaveAFloorExitAtUpTo2Point5) {
    struct Case {
        std::string name;
        Quaternion exit;
        Vector3 velocity, expected;
    };
    const Case cases[] = {
        {"slow fall is raised", kFloor, {0, -1, 0}, {0, 2, 0}},
        {"a body at rest gains nothing", kFloor, {0, 0, 0}, {0, 0, 0}},
        {"raised speed is limited to 2.5", kFloor, {0, -2.4f, 0}, {0, 2.5f, 0}},
        {"fast fall is only turned", kFloor, {0, -3, 0}, {0, 3, 0}},
        {"a wall exit only turns", kWallEast, {0, -1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const play::PortalPassage passage({0, 0, 0}, kFloor, {20, 0, 0}, c.exit);
        expectNear(passage.bodyVelocity(c.velocity, kGravity), c.expected, c.name);
    }
}

// The expected sides fit stored / (1 + step / 4) with the fraction dropped: 720 at step 2 is 720 /
// 1.5 = 480, and 1366 at step 1 is 1092.8, which gives 1092.
TEST(PortalView, TextureSideShrinksWithTheResolutionStep) {
    struct Case {
        int stored, step, expected;
    };
    const Case cases[] = {{1280, 0, 1280}, {1280, 4, 640}, {720, 4, 360}, {720, 2, 480}, {1366, 1, 1092}};
    for (const Case& c : cases)
        EXPECT_EQ(play::Portal::ViewTextureSide(c.stored, c.step), c.expected) << c.stored << " at " << c.step;
}

TEST(PortalView, RotationIsReadBackFromAMatrix) {
    for (const Quaternion q : {kWallEast, kFloor, kCeiling, Quaternion::euler(20, 130, 10)}) {
        // The translation (3, 4, 5) is there to show that it does not leak into the rotation.
        const Quaternion read = play::Portal::QuaternionFromMatrix(engine::Matrix4x4::trs({3, 4, 5}, q, {1, 1, 1}));
        // A quaternion and its negation stand for the same rotation, so either sign is accepted.
        EXPECT_TRUE(Quaternion::approximately(read, q, 1e-4f) ||
                    Quaternion::approximately(read, {-q.x, -q.y, -q.z, -q.w}, 1e-4f));
    }
}

TEST(PortalGunYaw, FloorAndCeilingPortalsTakeTheGunsYawInQuarterTurns) {
    struct Case {
        float gunYaw, expectedYaw;
    };
    // The yaw goes to the nearest quarter turn, and ties go to the even one: 45 is half a turn
    // step and gives 0, while 135 (1.5 steps) and 225 (2.5 steps) both give 180. 350 rounds up to
    // a full circle, which counts as 0.
    const Case cases[] = {{44, 0}, {45, 0}, {46, 90}, {135, 180}, {225, 180}, {300, 270}, {350, 0}};
    for (const Quaternion surface :
         {Quaternion::lookRotation(Vector3::up()), Quaternion::lookRotation(Vector3::down())}) {
        for (const Case& c : cases) {
            const Quaternion placed = play::PortalGun::FloorYaw(surface, c.gunYaw);
            expectNear(placed * Vector3::forward(), surface * Vector3::forward(), "still faces out of the surface");
            const float yaw = placed.eulerAngles().y;
            // Taking the remainder by 360 lets a full turn match the expected 0.
            EXPECT_NEAR(std::fmod(yaw, 360.0f), std::fmod(c.expectedYaw, 360.0f), 1e-3f) << c.gunYaw;
        }
    }
}

TEST(PortalGunYaw, WallPortalsKeepTheirRotation) {
    // The yaw of 46 would turn a floor portal by 90, so an unchanged result shows that walls are
    // exempt.
    const Quaternion wall = Quaternion::lookRotation({1, 0, 0});
    EXPECT_TRUE(Quaternion::approximately(play::PortalGun::FloorYaw(wall, 46), wall));
}

}  // namespace
