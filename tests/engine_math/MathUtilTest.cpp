/*
 * Checks the scalar helpers: rounding, conversion to int, blending, angles, wrapping and damping.
 * Most tests are tables or single calls that share no state, with the edge cases placed beside the
 * ordinary ones. Smooth damping is the exception, since it carries a velocity from one call to the
 * next and has to be run as a sequence of frames. Exact equality is used where the result is
 * representable, and a tolerance where it is not.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector3.h"

namespace engine::math {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RoundCase {
    double value;
    double expected;
};

// The value just under 0.5 is there because adding 0.5 and flooring would give 1: the sum itself
// rounds up to 1.0.
TEST(RoundHalfToEven, RoundsTiesToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {-2.4, -2.0},
        {7.0, 7.0},
        {1e300, 1e300},
        // 2^52 + 1 is the first odd double without a fraction; it must survive unchanged.
        {4503599627370497.0, 4503599627370497.0},
        {0.49999999999999994, 0.0},
        {-kInf, -kInf},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
}

// EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs signbit to be seen at all.
TEST(RoundHalfToEven, KeepsTheSignOfZeroAndPassesNaN) {
    EXPECT_TRUE(std::signbit(roundHalfToEven(-0.5)));
    EXPECT_TRUE(std::signbit(roundHalfToEven(-0.2)));
    EXPECT_FALSE(std::signbit(roundHalfToEven(0.5)));
    EXPECT_TRUE(std::isnan(roundHalfToEven(kNaN)));
}

TEST(IntConversions, RoundFloorAndCeilSaturateOutOfRange) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(roundToInt(-2.5f), -2);
    EXPECT_EQ(roundToInt(-2.6f), -3);
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(ceilToInt(-0.5f), 0);
    EXPECT_EQ(floorToInt(2.999f), 2);
    EXPECT_EQ(ceilToInt(2.001f), 3);

    // Casting a float that int cannot hold is undefined in C++, so the range has to be handled
    // before the cast; NaN becomes 0.
    EXPECT_EQ(roundToInt(1e20f), INT_MAX);
    EXPECT_EQ(floorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(ceilToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// 2^30 is the largest power of two an int can hold, so anything above it gives 0. Zero and
// negative inputs give 1.
TEST(NextPowerOfTwo, GivesTheSmallestPowerNotBelow) {
    const int cases[][2] = {
        {-5, 1},     {0, 1}, {1, 1}, {2, 2}, {3, 4}, {1000, 1024}, {1024, 1024}, {1 << 30, 1 << 30}, {(1 << 30) + 1, 0},
        {INT_MAX, 0}};
    for (const auto& c : cases) EXPECT_EQ(nextPowerOfTwo(c[0]), c[1]) << c[0];
}

// A gap of 0.5 passes at one million while a gap of 0.00001 fails at 1. Near zero the allowance
// shrinks so far that 1e-30 no longer equals 0.
TEST(Approximately, IsRelativeToTheMagnitude) {
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(approximately(1.0f, 1.00001f));
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(approximately(1e6f, 1e6f + 8.0f));
    EXPECT_TRUE(approximately(0.0f, -0.0f));
    EXPECT_FALSE(approximately(0.0f, 1e-30f));
}

TEST(ScalarBlends, ClampWhereTheNameSaysSo) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(lerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would divide by zero; the answer is 0 instead.
    EXPECT_EQ(inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(clamp(7, 0, 5), 5);
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
    EXPECT_EQ(smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // t * t * (3 - 2 * t) at 0.25 is 0.0625 * 2.5 = 0.15625, a little under a sixth of the way to
    // 10.
    EXPECT_EQ(smoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(smoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(ScalarSteps, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(moveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // A negative step moves away from the target, and nothing stops it there.
    EXPECT_EQ(moveTowards(0.0f, 10.0f, -3.0f), -3.0f);
    EXPECT_EQ(sign(0.0f), 1.0f);
    EXPECT_EQ(sign(-0.0f), 1.0f);
    EXPECT_EQ(sign(-3.0f), -1.0f);
}

struct AngleCase {
    float a;
    float b;
    float expected;
};

// The range is open at -180 and closed at 180, so a half turn reads 180 whichever way it was
// given.
TEST(Angles, DeltaAngleTakesTheShortWayInMinus180To180) {
    const AngleCase cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, -180, 180},
                               {0, 540, 180},  {720, 5, 5},   {-90, 90, 180}, {30, 30, 0}};
    for (const AngleCase& c : cases) EXPECT_FLOAT_EQ(deltaAngle(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(Angles, LerpAndMoveTowardsAngleCrossZero) {
    // The result is not wrapped: 350 plus half of the 20 degree gap is 360, not 0. The blend
    // factor is still clamped, so 4 below acts as 1 and ends at 10 - 20 = -10.
    EXPECT_FLOAT_EQ(lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(lerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
    EXPECT_FLOAT_EQ(lerpAngle(10.0f, 350.0f, 4.0f), -10.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // When the step covers the gap the target comes back as given, 10 and not 370.
    EXPECT_FLOAT_EQ(moveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Wrapping, RepeatAndPingPong) {
    const AngleCase repeats[] = {{7, 5, 2}, {-1, 5, 4}, {5, 5, 0}, {0, 5, 0}, {-10, 5, 0}, {2.5f, 5, 2.5f}};
    for (const AngleCase& c : repeats) EXPECT_FLOAT_EQ(repeat(c.a, c.b), c.expected) << c.a;
    // The bounce repeats every 6 for a length of 3: 4 is one past the top and reads 2, 7 is one
    // into the next round and reads 1.
    const AngleCase bounces[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7, 3, 1}, {-1, 3, 1}};
    for (const AngleCase& c : bounces) EXPECT_FLOAT_EQ(pingPong(c.a, c.b), c.expected) << c.a;
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndHonoursMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 200; ++frame) {
        // velocity is read and updated by each call, so it must live outside the loop; every
        // smoothed value needs its own.
        value = smoothDamp(value, 10.0f, velocity, 0.3f, 0.02f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float limitedVelocity = 0.0f;
    float limited = 0.0f;
    for (int frame = 0; frame < 10; ++frame) limited = smoothDamp(limited, 100.0f, limitedVelocity, 0.1f, 0.1f, 2.0f);
    EXPECT_LE(limited, 2.0f + 1e-4f);  // at most 2 units per second for one second

    float stillVelocity = 0.0f;
    // A frame of zero length must leave the value where it is and the velocity finite.
    EXPECT_EQ(smoothDamp(3.0f, 8.0f, stillVelocity, 0.3f, 0.0f), 3.0f);
    EXPECT_TRUE(std::isfinite(stillVelocity));
}

TEST(IsFinite, RejectsAnyNaNOrInfiniteComponent) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(isFinite(Vector3(1.0f, -2.0f, 3.0f)));
    EXPECT_FALSE(isFinite(Vector3(nan, 0.0f, 0.0f)));
    EXPECT_FALSE(isFinite(Vector3(0.0f, -inf, 0.0f)));
    EXPECT_FALSE(isFinite(Vector3(0.0f, 0.0f, inf)));
}

}  // namespace
}  // namespace engine::math
