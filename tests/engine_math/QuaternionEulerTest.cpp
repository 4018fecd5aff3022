#include <random>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using testing::near;
using testing::sameRotation;

struct EulerCase {
    Vector3 given;
    Vector3 readBack;
};

TEST(QuaternionEuler, QuarterTurnsOnEachAxisReadBack) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{90, 0, 0}, {90, 0, 0}}, {{180, 0, 0}, {0, 180, 180}}, {{270, 0, 0}, {270, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}}, {{0, 90, 0}, {0, 90, 0}}, {{0, 180, 0}, {0, 180, 0}},   {{0, 270, 0}, {0, 270, 0}},
        {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 90}, {0, 0, 90}}, {{0, 0, 180}, {0, 0, 180}},   {{0, 0, 270}, {0, 0, 270}},
        {{0, 0, 360}, {0, 0, 0}},   {{0, 720, 0}, {0, 0, 0}},
    };
    for (const EulerCase& c : cases) {
        Quaternion q = Quaternion::euler(c.given);
        EXPECT_TRUE(near(q.eulerAngles(), c.readBack, 1e-3f)) << c.given.x << " " << c.given.y << " " << c.given.z;
        EXPECT_TRUE(sameRotation(Quaternion::euler(q.eulerAngles()), q));
    }
}

TEST(QuaternionEuler, MixedAnglesReadBackTheirCanonicalForm) {
    const EulerCase cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{300, 10, 20}, {300, 10, 20}},
        {{45, 270, 180}, {45, 270, 180}},
        {{89, 10, 20}, {89, 10, 20}},
        {{271, 300, 5}, {271, 300, 5}},
        {{-30, -45, -60}, {330, 315, 300}},
        // X beyond 90 is read as 180 - X with Y and Z turned half round: the same rotation.
        {{120, 30, 40}, {60, 210, 220}},
        {{180, 90, 0}, {0, 270, 180}},
    };
    for (const EulerCase& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.given).eulerAngles(), c.readBack, 1e-3f))
            << c.given.x << " " << c.given.y << " " << c.given.z;
    }
}

TEST(QuaternionEuler, StraightUpOrDownPutsTheFreeTurnInY) {
    // At X = 90 only Y - Z is defined; Z reads 0 and Y carries the rest.
    EXPECT_TRUE(near(Quaternion::euler(90, 30, 20).eulerAngles(), {90, 10, 0}, 1e-3f));
    EXPECT_TRUE(near(Quaternion::euler(270, 30, 20).eulerAngles(), {270, 50, 0}, 1e-3f));
}

TEST(QuaternionEuler, AnglesJustBelowAFullTurnStayThere) {
    EXPECT_NEAR(Quaternion::euler(359.99f, 0, 0).eulerAngles().x, 359.99f, 1e-3f);
    EXPECT_NEAR(Quaternion::euler(0, 359.99f, 0).eulerAngles().y, 359.99f, 1e-3f);
    EXPECT_NEAR(Quaternion::euler(0, 0, 359.99f).eulerAngles().z, 359.99f, 1e-3f);
    EXPECT_NEAR(Quaternion::euler(0, -0.01f, 0).eulerAngles().y, 359.99f, 1e-3f);
    EXPECT_NEAR(Quaternion::euler(0, 359.999f, 0).eulerAngles().y, 359.999f, 1e-3f);
    // Within 1e-4 of a full turn the angle reads 0, never 360 or a negative.
    EXPECT_EQ(Quaternion::euler(0, 359.99995f, 0).eulerAngles().y, 0.0f);
    EXPECT_EQ(Quaternion::euler(0, -1e-5f, 0).eulerAngles().y, 0.0f);
    EXPECT_EQ(Quaternion::euler(0, 0, -1e-5f).eulerAngles().z, 0.0f);
}

TEST(QuaternionEuler, RandomAnglesStayInRangeAndRebuildTheRotation) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> degrees(-720.0f, 720.0f);
    for (int i = 0; i < 2000; ++i) {
        Quaternion q = Quaternion::euler(degrees(random), degrees(random), degrees(random));
        Vector3 e = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            EXPECT_LT(e[axis], 360.0f);
        }
        EXPECT_TRUE(sameRotation(Quaternion::euler(e), q, 2e-6f));
    }
}

TEST(QuaternionEuler, NearlyStraightUpOrDownStillRebuildsTheRotation) {
    // Just off X = 90 or 270 the Y and Z angles are ill-conditioned; the rotation they rebuild must not be.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> degrees(0.0f, 360.0f);
    const float offsets[] = {-0.05f, -0.01f, -0.001f, -0.0001f, 0.0001f, 0.001f, 0.01f, 0.05f};
    for (float pole : {90.0f, 270.0f}) {
        for (float offset : offsets) {
            for (int i = 0; i < 50; ++i) {
                Quaternion q = Quaternion::euler(pole + offset, degrees(random), degrees(random));
                EXPECT_TRUE(sameRotation(Quaternion::euler(q.eulerAngles()), q, 2e-6f)) << pole + offset;
            }
        }
    }
}

struct TurnCase {
    Vector3 euler;
    Vector3 vector;
    Vector3 expected;
};

TEST(QuaternionEuler, AppliesZThenXThenY) {
    // Worked by hand: yaw 90 takes forward to right, pitch 90 takes forward down, roll 90 takes right up.
    const TurnCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // up -X-> forward -Y-> right
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        // right stays under X, then -Y-> back (Y first would give up)
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        // right -Z-> up -X-> forward (X first would give up)
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        // right -Z-> up, stays under Y (Y first would give back)
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // right -Z-> up -X-> forward -Y-> right
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
    };
    for (const TurnCase& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.vector, c.expected))
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}

TEST(QuaternionEuler, EqualsTheProductOfAxisTurns) {
    const Vector3 angles[] = {{30, 45, 60}, {-120, 10, 275}, {90, 90, 90}, {5, 359, 181}};
    for (Vector3 a : angles) {
        Quaternion product = Quaternion::angleAxis(a.y, Vector3::up()) * Quaternion::angleAxis(a.x, Vector3::right()) *
                             Quaternion::angleAxis(a.z, Vector3::forward());
        EXPECT_TRUE(sameRotation(Quaternion::euler(a), product));
    }
}

}  // namespace
}  // namespace engine
