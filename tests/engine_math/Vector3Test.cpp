/*
 * Pins down Vector3: the handedness of its axes, exact arithmetic, and the behaviour of angles,
 * projections and blends where a direction is missing or ambiguous. Exact comparison is used where
 * the floats come out exactly, and near or a tolerance where roots or trigonometry are involved.
 * Signed angles are checked against Quaternion, which ties the sign conventions of the two types
 * together.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using testing::near;

TEST(Vector3Basics, AxesFormALeftHandedBasis) {
    // Each product takes two axes in cyclic order and gives the third; swapping the operands would
    // flip the sign.
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(-Vector3::right(), Vector3::left());
    EXPECT_EQ(-Vector3::up(), Vector3::down());
}

TEST(Vector3Basics, ArithmeticAndIndexing) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
    EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
    EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(Vector3::scale(v, Vector3(2, 0, -1)), Vector3(2, 0, -3));
    EXPECT_EQ(Vector3::dot(v, Vector3(4, 5, 6)), 32.0f);
    // The last component is the next float above 3, so equality has no tolerance.
    EXPECT_NE(v, Vector3(1, 2, 3.0000002f));

    // The index returns a reference: the write must show up in the named field z.
    v[2] = 9.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // The index is signed, and a negative one is rejected just like one that is too large.
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3Basics, ConvertsToAndFromTwoAndFourComponents) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v.xy(), Vector2(1, 2));
    // A missing z is filled with 0.
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(v, 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(v, 1.0f).xyz(), v);
}

TEST(Vector3Length, NormalizedIsZeroBelowTheEpsilon) {
    EXPECT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(3, 0, 4).sqrMagnitude(), 25.0f);
    EXPECT_TRUE(near(Vector3(3, 0, 4).normalized(), {0.6f, 0.0f, 0.8f}));
    // The cutoff lies between this length, 1e-6, and the 2e-5 below, which still normalises to a
    // full unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_TRUE(near(Vector3(2e-5f, 0, 0).normalized(), Vector3::right()));
    EXPECT_EQ(Vector3::distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // The length is 10, so it is halved; a vector already under the limit, as in the next check,
    // is left alone.
    EXPECT_EQ(Vector3::clampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::clampMagnitude({0, 3, 4}, 10.0f), Vector3(0, 3, 4));
}

TEST(Vector3Angles, AngleIsUnsignedAndAccurateAtTheExtremes) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::up(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle({2, 0, 0}, {1, 1, 0}), 45.0f);
    EXPECT_EQ(Vector3::angle(Vector3::right(), Vector3::right()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::right(), Vector3::left()), 180.0f);
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::up()), 0.0f);
    // acos would lose this angle entirely in float.
    EXPECT_NEAR(Vector3::angle({1, 0, 0}, {1, 1e-4f, 0}), 0.0057295779f, 1e-7f);
}

TEST(Vector3Angles, SignedAngleTurnedAboutTheAxisGivesTheTarget) {
    // Each row holds from, to and axis. Both directions are perpendicular to the axis, without
    // which no turn about it could carry one onto the other.
    const Vector3 pairs[][3] = {
        {Vector3::forward(), Vector3::right(), Vector3::up()}, {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::forward(), {1, 0, -1}, Vector3::up()},       {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::right(), {-1, -1, 0}, Vector3::forward()},
    };
    for (const auto& p : pairs) {
        float degrees = Vector3::signedAngle(p[0], p[1], p[2]);
        // Checks the sign through its use: turning by the result has to land on the target, so
        // signedAngle and angleAxis must agree on the direction of turn. The start vectors are
        // unit length, so only the target is normalised.
        EXPECT_TRUE(near(Quaternion::angleAxis(degrees, p[2]) * p[0], p[1].normalized())) << degrees;
    }
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f);
}

TEST(Vector3Projection, ProjectsReflectsAndHandlesZeroNormals) {
    // The dot product is 8 and the squared length 4, so the result is 2 times {0, 2, 0}; the
    // normal need not be unit length.
    EXPECT_EQ(Vector3::project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::projectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    // A zero normal removes nothing. The projection above is then zero, so the two parts still add
    // up to the input.
    EXPECT_EQ(Vector3::projectOnPlane({3, 4, 5}, Vector3::zero()), Vector3(3, 4, 5));
    EXPECT_EQ(Vector3::reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    // Works per component, so the result can mix both inputs.
    EXPECT_EQ(Vector3::min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
}

TEST(Vector3Motion, LerpAndMoveTowardsStopAtTheTarget) {
    EXPECT_EQ(Vector3::lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::lerp({0, 0, 0}, {2, 4, 6}, 3.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::lerpUnclamped({0, 0, 0}, {2, 4, 6}, -1.0f), Vector3(-2, -4, -6));
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), Vector3(0, 0, 4));
    // The distance is exactly the allowed step, and the move lands on the target itself.
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {0, 3, 4}, 5.0f), Vector3(0, 3, 4));
    // Already at the target there is no direction to move in, so even a negative step changes
    // nothing.
    EXPECT_EQ(Vector3::moveTowards({1, 2, 3}, {1, 2, 3}, -1.0f), Vector3(1, 2, 3));
}

TEST(Vector3Slerp, TurnsTheDirectionAndBlendsTheLength) {
    // The direction turns halfway, to 45 degrees, while the length blends separately: halfway from
    // 2 to 4 is 3.
    EXPECT_TRUE(near(Vector3::slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3(1, 0, 1).normalized() * 3.0f));
    EXPECT_TRUE(near(Vector3::slerp({2, 0, 0}, {0, 0, 4}, 0.0f), {2, 0, 0}));
    EXPECT_TRUE(near(Vector3::slerp({2, 0, 0}, {0, 0, 4}, 1.0f), {0, 0, 4}));
    EXPECT_TRUE(near(Vector3::slerp({2, 0, 0}, {0, 0, 4}, 7.0f), {0, 0, 4}));
    // Twice the quarter turn from right to forward ends at left.
    EXPECT_TRUE(near(Vector3::slerpUnclamped(Vector3::right(), Vector3::forward(), 2.0f), Vector3::left()));
    // With no angle between the inputs only the length changes: 1 + 0.25 * 4 = 2.
    EXPECT_TRUE(near(Vector3::slerp({1, 0, 0}, {5, 0, 0}, 0.25f), {2, 0, 0}));
    // A zero start has no direction to turn from, so the blend is linear.
    EXPECT_EQ(Vector3::slerp(Vector3::zero(), {0, 4, 0}, 0.5f), Vector3(0, 2, 0));
}

TEST(Vector3Slerp, SurvivesAntiParallelInputs) {
    const Vector3 opposites[][2] = {
        {Vector3::right(), Vector3::left()},
        {Vector3::forward(), {0, 0, -3}},
        {Vector3::up(), Vector3::down()},
        {{1, 2, 3}, {-1, -2, -3}},
    };
    for (const auto& pair : opposites) {
        Vector3 middle = Vector3::slerp(pair[0], pair[1], 0.5f);
        EXPECT_TRUE(math::isFinite(middle));
        // Halfway through a half turn is perpendicular to the start, whichever turn axis was
        // picked.
        EXPECT_NEAR(Vector3::angle(middle, pair[0]), 90.0f, 1e-3f);
        EXPECT_NEAR(middle.magnitude(), (pair[0].magnitude() + pair[1].magnitude()) / 2.0f, 1e-5f);
        // The end is still reached, which holds only if the chosen axis is perpendicular to the
        // first input.
        EXPECT_TRUE(near(Vector3::slerp(pair[0], pair[1], 1.0f), pair[1], 1e-5f));
        // The same answer every time: the turn axis comes from the first input alone.
        EXPECT_EQ(middle, Vector3::slerp(pair[0], pair[1], 0.5f));
    }
}

TEST(Vector3RotateTowards, LimitsBothAngleAndLength) {
    // The two limits act separately: the turn stops at 30 of 90 degrees, and the length grows by 1
    // of the 2 it lacks.
    Vector3 turned = Vector3::rotateTowards(Vector3::forward(), Vector3::right() * 3.0f, 30.0f, 1.0f);
    EXPECT_NEAR(Vector3::angle(turned, Vector3::forward()), 30.0f, 1e-4f);
    EXPECT_NEAR(turned.magnitude(), 2.0f, 1e-6f);
    // The angle check alone would also pass for a turn to the left.
    EXPECT_GT(turned.x, 0.0f);

    // Both limits exceed what is needed, so the result is the target without overshoot.
    EXPECT_TRUE(near(Vector3::rotateTowards(Vector3::forward(), Vector3::right() * 3.0f, 120.0f, 10.0f),
                     Vector3::right() * 3.0f));
    // Opposite directions leave the plane of the turn undefined; the result must still be finite.
    EXPECT_TRUE(math::isFinite(Vector3::rotateTowards(Vector3::forward(), Vector3::back(), 45.0f, 0.0f)));
}

}  // namespace
}  // namespace engine
