/*
 * Pins down the conventions and edge cases of Quaternion: product order, the angle between
 * rotations, look and from-to rotations, and blending. Expected results are often written as Euler
 * angles and checked with sameRotation, because q and -q have different components yet turn
 * vectors identically. Where one particular quaternion is required, such as the identity for a
 * zero axis, the comparison is exact. The tests share no state and can run in any order.
 */
#include <random>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using testing::near;
using testing::sameRotation;

// Turns about the vertical axis alone, so angles add and wrap plainly: yaw(270) is the same
// rotation as yaw(-90).
Quaternion yaw(float degrees) { return Quaternion::euler(0, degrees, 0); }

TEST(QuaternionProduct, ComposesRightToLeft) {
    Quaternion a = Quaternion::euler(0, 90, 0);
    Quaternion b = Quaternion::euler(90, 0, 0);
    // The third vector lies on no axis, so a product that happens to work only for axis directions
    // still fails.
    const Vector3 vectors[] = {Vector3::forward(), Vector3::up(), {1, 2, 3}};
    for (Vector3 v : vectors) EXPECT_TRUE(near((a * b) * v, a * (b * v)));
    // b first: forward goes down, stays down under the yaw.
    EXPECT_TRUE(near((a * b) * Vector3::forward(), Vector3::down()));
    // In the other order the yaw takes forward to right first, and the pitch about x then leaves
    // right where it is.
    EXPECT_TRUE(near((b * a) * Vector3::forward(), Vector3::right()));
    EXPECT_EQ(Quaternion() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(QuaternionProduct, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::euler(30, 120, -75);
    // The inverse is tried on both sides of the product, here as a quaternion and below on a
    // vector.
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));
    EXPECT_TRUE(near(Quaternion::inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}));
}

TEST(QuaternionNormalize, ScalesToUnitAndTreatsZeroAsIdentity) {
    EXPECT_EQ(Quaternion::normalize({0, 0, 0, 0}), Quaternion::identity());
    EXPECT_EQ(Quaternion::normalize({0, 0, 0, 1e-6f}), Quaternion::identity());
    EXPECT_TRUE(sameRotation(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity()));
    // The length is 5, from 3 and 4, so the components become 3/5 and 4/5.
    Quaternion scaled = Quaternion::normalize({0, 3, 0, 4});
    EXPECT_TRUE(sameRotation(scaled, {0, 0.6f, 0, 0.8f}));
}

TEST(QuaternionAngleAxis, RoundTripsThroughToAngleAxis) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    // Three of the axes are not unit length, so angleAxis has to normalise them. For 300 degrees
    // the half angle is 150, whose cosine is negative; the result must still read as 300 about the
    // same axis, not 60 about the opposite one.
    const Case cases[] = {{90, Vector3::up()}, {45, {1, 1, 0}}, {170, {0, 0, -3}}, {300, {1, 2, 3}}};
    for (const Case& c : cases) {
        float degrees = 0.0f;
        Vector3 axis;
        Quaternion::angleAxis(c.degrees, c.axis).toAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f);
        EXPECT_TRUE(near(axis, c.axis.normalized()));
    }
    EXPECT_TRUE(near(Quaternion::angleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_EQ(Quaternion::angleAxis(90, Vector3::zero()), Quaternion::identity());

    // Starts at a wrong value, so the zero below can only have been written by toAngleAxis. An
    // identity has no axis of its own; right is the one reported.
    float degrees = -1.0f;
    Vector3 axis;
    Quaternion::identity().toAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
}

TEST(QuaternionAngle, MeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(90)), 90.0f, 1e-4f);
    // The angle is the shorter way round: 360 - 270 = 90.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(270)), 90.0f, 1e-4f);
    // The yaws are 190 apart, which is 170 the other way, so results stay within 0 to 180.
    EXPECT_NEAR(Quaternion::angle(yaw(10), yaw(200)), 170.0f, 1e-4f);
    Quaternion q = Quaternion::euler(10, 20, 30);
    // Negating all four components gives the same rotation, so the angle must be exactly zero and
    // not 360.
    EXPECT_EQ(Quaternion::angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // Small turns stay measurable (acos of the dot product would read 0 here).
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(0.001f)), 0.001f, 1e-6f);
}

TEST(QuaternionApproximately, TreatsNegatedQuaternionsAsEqual) {
    Quaternion q = Quaternion::euler(10, 20, 30);
    EXPECT_TRUE(Quaternion::approximately(q, q));
    EXPECT_TRUE(Quaternion::approximately(q, {-q.x, -q.y, -q.z, -q.w}));
    // The tolerance has to be tight: a turn of 0.1 degrees changes the dot product by only about
    // 4e-7.
    EXPECT_FALSE(Quaternion::approximately(q, Quaternion::euler(10, 20, 30.1f)));
    // Flipping a single component gives a different rotation, unlike flipping all four.
    EXPECT_FALSE(Quaternion::approximately(q, {-q.x, q.y, q.z, q.w}));
}

// One row of the look table: the two inputs and the Euler angles, in degrees, of the rotation they
// should give.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 euler;
};

TEST(QuaternionLookRotation, FacesForwardWithUpAsCloseAsPossible) {
    // Covers the compass directions, pitches up (315, that is -45) and down (45), inputs that are
    // not unit length, a sideways up that rolls the result, and an up that leans along forward. In
    // the last row only the part of up perpendicular to forward counts, so the answer is still the
    // identity.
    const LookCase cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::left(), Vector3::up(), {0, 270, 0}},
        {{1, 0, 1}, Vector3::up(), {0, 45, 0}},
        {{0, 1, 1}, Vector3::up(), {315, 0, 0}},
        {{0, -2, 2}, {0, 5, 0}, {45, 0, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, 270}},
        {Vector3::forward(), {0, 1, -1}, {0, 0, 0}},
    };
    for (const LookCase& c : cases) {
        EXPECT_TRUE(sameRotation(Quaternion::lookRotation(c.forward, c.up), Quaternion::euler(c.euler)))
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}

TEST(QuaternionLookRotation, RandomDirectionsKeepUpInTheirPlane) {
    // The constant seed repeats the same directions on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> component(-1.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        Vector3 forward{component(random), component(random), component(random)};
        Vector3 up{component(random), component(random), component(random)};
        Quaternion q = Quaternion::lookRotation(forward, up);
        EXPECT_TRUE(near(q * Vector3::forward(), forward.normalized(), 2e-6f));
        // If the rotated right axis is perpendicular to up, then up lies in the plane of the
        // rotated forward and up axes.
        EXPECT_NEAR(Vector3::dot(q * Vector3::right(), up), 0.0f, 2e-6f);
        // The plane alone would also admit an upside-down result, so the sign is checked as well.
        EXPECT_GE(Vector3::dot(q * Vector3::up(), up), 0.0f);
    }
}

TEST(QuaternionLookRotation, ForwardParallelToUpTurnsTheShortWayFromPlusZ) {
    // With forward along up there is no sideways axis to derive, so the expected answer is the
    // shortest turn from +z: a pitch of -90, written as 270.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::up()), Quaternion::euler(270, 0, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::down()), Quaternion::euler(90, 0, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation({0, 5, 0}, {0, 2, 0}), Quaternion::euler(270, 0, 0)));
    // The fallback depends on forward and up being parallel, not on forward being vertical: from
    // +z to +x it is a yaw of 90.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::right(), Vector3::left()), Quaternion::euler(0, 90, 0)));
    // A zero up gives no roll either. Facing straight back is a half turn, and it is made about
    // the vertical.
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(Vector3::back(), Vector3::zero()), Quaternion::euler(0, 180, 0)));
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
    // Nearly parallel still faces the direction exactly.
    Vector3 steep{0.0f, 1.0f, 1e-4f};
    EXPECT_TRUE(near(Quaternion::lookRotation(steep) * Vector3::forward(), steep.normalized()));
}

TEST(QuaternionFromTo, TurnsTheFirstDirectionOntoTheSecond) {
    const Vector3 pairs[][2] = {
        {Vector3::right(), Vector3::up()}, {Vector3::forward(), {1, 1, 1}},      {{2, 0, 0}, {0, 0, 5}},
        {{1, 2, 3}, {-3, 0.5f, 2}},        {Vector3::forward(), {1e-4f, 0, -1}},  // nearly opposite
        {Vector3::up(), {1e-5f, 1, 0}},                                           // nearly equal
    };
    for (const auto& p : pairs) {
        // The inputs need not be unit length; only their directions matter, hence the normalising
        // in the comparison.
        Quaternion q = Quaternion::fromToRotation(p[0], p[1]);
        EXPECT_TRUE(near(q * p[0].normalized(), p[1].normalized(), 2e-6f));
        // Many rotations carry one direction onto another. Only one without extra twist turns by
        // exactly the angle between the two.
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(p[0], p[1]), 1e-3f);
    }
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    // Same direction but another length needs no turn at all, and the result must be the exact
    // identity.
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::up(), {0, 3, 0}), Quaternion::identity());
}

TEST(QuaternionFromTo, OppositeDirectionsTurnHalfRoundAboutAPerpendicular) {
    // Opposite directions have a zero cross product, so the turn axis has to be chosen some other
    // way. The last pair is neither axis-aligned nor equal in length.
    const Vector3 opposites[][2] = {
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},
        {Vector3::right(), Vector3::left()},
        {{1, 2, 3}, {-2, -4, -6}},
    };
    for (const auto& p : opposites) {
        Quaternion q = Quaternion::fromToRotation(p[0], p[1]);
        EXPECT_TRUE(near(q * p[0].normalized(), p[1].normalized()));
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), 180.0f, 1e-3f);
    }
    // Horizontal directions turn about the vertical, so nothing ends upside down.
    EXPECT_TRUE(sameRotation(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()), yaw(180)));
    EXPECT_TRUE(sameRotation(Quaternion::fromToRotation(Vector3::right(), Vector3::left()), yaw(180)));
}

TEST(QuaternionSlerp, HitsTheEndpointsAndHalvesTheAngle) {
    Quaternion a = Quaternion::euler(10, 20, 30);
    Quaternion b = Quaternion::euler(50, 100, 150);
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 0.0f), a));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 1.0f), b));
    // Fractions outside 0 to 1 are clamped to the nearer endpoint.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 5.0f), b));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, -1.0f), a));
    Quaternion middle = Quaternion::slerp(a, b, 0.5f);
    float whole = Quaternion::angle(a, b);
    // Both halves are measured: a point off the arc could match one of them, but not both.
    EXPECT_NEAR(Quaternion::angle(a, middle), whole / 2.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(middle, b), whole / 2.0f, 1e-3f);
    EXPECT_TRUE(sameRotation(Quaternion::slerp(yaw(0), yaw(90), 0.25f), yaw(22.5f)));
}

TEST(QuaternionSlerp, TakesTheShortestPath) {
    // 270 degrees one way is 90 the other: the middle is at -45, not 135.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw(270), 0.5f), yaw(315)));
    // Of b and its negation, one has a negative dot product with the identity. Both must give the
    // same middle, so the blend has to flip the sign when needed.
    Quaternion b = yaw(270);
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), {-b.x, -b.y, -b.z, -b.w}, 0.5f), yaw(315)));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), yaw(270), 0.5f), yaw(315)));
}

TEST(QuaternionSlerp, UnclampedExtrapolatesAndCloseRotationsStayFinite) {
    // A fraction of 2 doubles the turn to 60 degrees, and -1 runs it backwards.
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw(30), 2.0f), yaw(60)));
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw(30), -1.0f), yaw(-30)));
    // The two yaws are only 0.0001 degrees apart, where dividing by the sine of the angle between
    // them would be ill-conditioned.
    Quaternion close = Quaternion::slerp(yaw(10), yaw(10.0001f), 0.5f);
    EXPECT_TRUE(math::isFinite(close * Vector3::forward()));
    EXPECT_TRUE(sameRotation(close, yaw(10.00005f)));
}

TEST(QuaternionLerp, HitsTheEndpointsAndClamps) {
    Quaternion a = Quaternion::euler(10, 20, 30);
    Quaternion b = Quaternion::euler(50, 100, 150);
    EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, 0.0f), a));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, 1.0f), b));
    EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, 3.0f), b));
    // Halfway, a straight blend of the components agrees with the arc by symmetry, so 45 can be
    // expected of lerp.
    EXPECT_TRUE(sameRotation(Quaternion::lerp(yaw(0), yaw(90), 0.5f), yaw(45)));
}

TEST(QuaternionRotateTowards, StepsByAtMostTheGivenAngle) {
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(90), 30.0f), yaw(30)));
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(90), 120.0f), yaw(90)));
    // A yaw of 300 is -60, so a step of 30 goes to -30 and not to 30.
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), yaw(300), 30.0f), yaw(-30)));
    // With no angle left to cover, the input has to come back unchanged.
    EXPECT_EQ(Quaternion::rotateTowards(yaw(40), yaw(40), 5.0f), yaw(40));
}

}  // namespace
}  // namespace engine
