/*
 * Pins the arithmetic, geometry, comparison, hashing and text output of the single-precision
 * vector. Results that floats represent exactly are compared with expectExact, rounded ones with
 * expectNear. Many cases sit on edges where related methods differ: zero vectors, steps past a
 * target, NaN, and differences right at a tolerance. These contrasts are the contract callers
 * depend on, so a change to one method should be checked against its counterpart.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/OrvaneVectorD3.h"
#include "tests/netclient/DecimalCommaLocale.h"

namespace netclient {
namespace {

using V = OrvaneVector3;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void expectNear(const V& actual, const V& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// Compares with ==, so -0.0 matches 0.0 and a NaN component fails.
void expectExact(const V& actual, const V& expected) {
    EXPECT_EQ(actual.X, expected.X);
    EXPECT_EQ(actual.Y, expected.Y);
    EXPECT_EQ(actual.Z, expected.Z);
}

TEST(OrvaneVector3, NamedDirectionsFixTheAxes) {
    struct Case {
        V value;
        V expected;
    };
    for (const Case& c :
         {Case{V::Zero, {0, 0, 0}}, Case{V::One, {1, 1, 1}}, Case{V::Forward, {0, 0, 1}}, Case{V::Back, {0, 0, -1}},
          Case{V::Up, {0, 1, 0}}, Case{V::Down, {0, -1, 0}}, Case{V::Left, {-1, 0, 0}}, Case{V::Right, {1, 0, 0}}})
        expectExact(c.value, c.expected);
    EXPECT_EQ(V::kEpsilon, 0.00001f);
    expectExact(V(), V::Zero);
}

TEST(OrvaneVector3, IndexReadsAndWritesComponentsAndRejectsOthers) {
    V v(1, 2, 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    v[1] = 7;
    EXPECT_EQ(v.Y, 7);
    // Selects the const overload of the index operator; the write through v below covers the other
    // one.
    const V& constant = v;
    for (int index : {3, -1}) {
        try {
            (void)constant[index];
            // Records the failure without leaving the test, so the second index is still tried.
            ADD_FAILURE() << "index " << index << " did not throw";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid Vector3 index!");
        }
        EXPECT_THROW(v[index] = 0, std::out_of_range);
    }
}

TEST(OrvaneVector3, LengthsAndSums) {
    V v(2, 3, 6);
    EXPECT_EQ(v.Length(), 7);
    EXPECT_EQ(V::Magnitude(v), 7);
    EXPECT_EQ(v.LengthSquared(), 49);
    EXPECT_EQ(v.SqrMagnitude(), 49);
    EXPECT_EQ(v.Summ(), 11);
    EXPECT_EQ(V::Distance(V(1, 1, 1), V(3, 4, 7)), 7);
    // Magnitude sums in double, so squares that overflow a float still give the length.
    EXPECT_FLOAT_EQ(V::Magnitude(V(3e20f, 4e20f, 0)), 5e20f);
    // Length works in float: 3e20 squared is 9e40, beyond the float maximum of about 3.4e38, so
    // the result is infinity.
    EXPECT_EQ(V(3e20f, 4e20f, 0).Length(), std::numeric_limits<float>::infinity());
}

TEST(OrvaneVector3, IsZeroOnlyForExactZeros) {
    EXPECT_TRUE(V::Zero.IsZero());
    EXPECT_TRUE(V(-0.0f, 0, 0).IsZero());
    // Squaring 1e-30 underflows to 0 in float, so a check based on the squared length would
    // wrongly report zero.
    EXPECT_FALSE(V(0, 1e-30f, 0).IsZero());
}

TEST(OrvaneVector3, NormalizeDividesByLengthAndZeroGivesNaN) {
    V v(3, 0, 4);
    v.Normalize();
    expectNear(v, {0.6f, 0, 0.8f});
    V zero;
    // There is no guard for zero length: 0 / 0 makes each component NaN.
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y) && std::isnan(zero.Z));
}

TEST(OrvaneVector3, DotCrossAndComponentWiseOperations) {
    V a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(V::Dot(a, b), 12);
    EXPECT_EQ(a.Dot(b), 12);
    expectExact(V::Cross(V::Right, V::Up), V::Forward);
    expectExact(V::Cross(a, b), {27, 6, -13});
    expectExact(a.Cross(b), {27, 6, -13});
    expectExact(V::Min(a, b), {1, -5, 3});
    expectExact(V::Max(a, b), {4, 2, 6});
    expectExact(V::Scale(a, b), {4, -10, 18});
    expectExact(a + b, {5, -3, 9});
    expectExact(a - b, {-3, 7, -3});
    expectExact(-a, {-1, -2, -3});
    expectExact(a * 2.0f, {2, 4, 6});
    expectExact(2.0f * a, {2, 4, 6});
    expectExact(a / 2.0f, {0.5f, 1, 1.5f});
}

TEST(OrvaneVector3, LerpIsNotClamped) {
    expectExact(V::Lerp(V::Zero, V(2, 4, 6), 0.5f), {1, 2, 3});
    // Factors outside 0 to 1 extrapolate along the line: 2 gives twice the target and -1 its
    // mirror image.
    expectExact(V::Lerp(V::Zero, V(2, 4, 6), 2.0f), {4, 8, 12});
    expectExact(V::Lerp(V::Zero, V(2, 4, 6), -1.0f), {-2, -4, -6});
}

TEST(OrvaneVector3, MoveOvershootsWhereMoveTowardsStopsOnTheTarget) {
    V target(1, 0, 0);
    // The target is 1 away and the step is 2, so Move runs past it to 2. MoveTowards with the same
    // step returns the target.
    expectExact(V::Move(V::Zero, target, 2, 1), {2, 0, 0});
    expectExact(V::MoveTowards(V::Zero, target, 2), target);
    expectExact(V::MoveTowards(V::Zero, V(10, 0, 0), 3), {3, 0, 0});
    // A negative step moves away from the target.
    expectExact(V::MoveTowards(V::Zero, V(10, 0, 0), -2), {-2, 0, 0});
    // Coinciding points give no direction, so MoveTowards returns the target even for a negative
    // step, while Move below divides by the zero distance and yields NaN.
    expectExact(V::MoveTowards(target, target, -5), target);
    V same = V::Move(target, target, 1, 1);
    EXPECT_TRUE(std::isnan(same.X));
}

TEST(OrvaneVector3, MoveTowardsReachesTheTargetExactlyWhenTheStepCoversTheDistance) {
    V current(0.1f, 0.2f, 0.3f), target(0.4f, -0.7f, 1.9f);
    // The differences are 0.3, -0.9 and 1.6, so the distance is about 1.86 and the extra 0.01
    // makes the step cover it. The exact comparison then requires the target itself, since a sum
    // of current and a scaled direction could be off by rounding.
    float distance = static_cast<float>(std::sqrt(0.09 + 0.81 + 2.56));
    V landed = V::MoveTowards(current, target, distance + 0.01f);
    EXPECT_TRUE(landed.Equals(target));
}

TEST(OrvaneVector3, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(V::Angle(V::Right, V::Up), 90);
    EXPECT_EQ(V::Angle(V::Right, V(5, 0, 0)), 0);
    EXPECT_FLOAT_EQ(V::Angle(V::Right, V::Left), 180);
    EXPECT_FLOAT_EQ(V::Angle(V(1, 1, 0), V::Right), 45);
    // A zero vector has no direction; the result is 0, not NaN.
    EXPECT_EQ(V::Angle(V::Zero, V::Up), 0);
    // Below the threshold on the product of the lengths the angle is 0, even for perpendicular vectors.
    EXPECT_EQ(V::Angle(V(1e-3f, 0, 0), V(0, 1e-3f, 0)), 0);
    // The product of the lengths is 1e-4, above the threshold of 1e-5; the pair before it had
    // 1e-6.
    EXPECT_FLOAT_EQ(V::Angle(V(1e-2f, 0, 0), V(0, 1e-2f, 0)), 90);
}

TEST(OrvaneVector3, SignedAngleTakesTheSignFromTheAxisSide) {
    // Right x Forward points down.
    EXPECT_FLOAT_EQ(V::SignedAngle(V::Right, V::Forward, V::Up), -90);
    // Reversing the axis flips the sign, and so does swapping the two vectors.
    EXPECT_FLOAT_EQ(V::SignedAngle(V::Right, V::Forward, V::Down), 90);
    EXPECT_FLOAT_EQ(V::SignedAngle(V::Forward, V::Right, V::Up), 90);
}

TEST(OrvaneVector3, ProjectionsAndTheirZeroCases) {
    V v(1, 2, 3);
    expectExact(V::Project(v, V(0, 2, 0)), {0, 2, 0});
    // The normal needs neither unit length nor a particular sign: dot -15 over squared length 25,
    // times -5, gives 3.
    expectExact(v.Project(V(0, 0, -5)), {0, 0, 3});
    expectExact(V::Project(v, V::Zero), V::Zero);
    // A tiny but non-zero normal still projects.
    expectNear(V::Project(V(2, 0, 0), V(1e-20f, 0, 0)), {2, 0, 0}, 1e-3f);
    expectNear(V::ProjectOnPlane(v, V::Up), {1, 0, 3});
    expectNear(v.ProjectOnPlane(V(0, 0, 7)), {1, 2, 0});
    expectExact(V::ProjectOnPlane(V(0, 3, 0), V::Up), V::Zero);
    // A zero normal defines no plane and the result is zero, not the unchanged vector that v -
    // Project(v, normal) would give.
    expectExact(V::ProjectOnPlane(v, V::Zero), V::Zero);
    expectExact(V::ProjectOnPlane(V::Zero, V::Up), V::Zero);
}

TEST(OrvaneVector3, SlerpTurnsTheDirectionAndBlendsTheLength) {
    float half = std::sqrt(0.5f);
    // Each component is 0.707, so the length stays 1; a linear blend would give (0.5, 0.5, 0).
    expectNear(V::Slerp(V::Right, V::Up, 0.5f), {half, half, 0});
    expectNear(V::Slerp(V::Right, V::Up, 0), V::Right);
    expectNear(V::Slerp(V::Right, V::Up, 1), V::Up);
    // 60 degrees apart, lengths 2 and 4: halfway is 30 degrees from a with length 3.
    V a(2, 0, 0), b(2, 2 * std::sqrt(3.0f), 0);
    V middle = V::Slerp(a, b, 0.5f);
    EXPECT_NEAR(middle.Length(), 3, 1e-5f);
    EXPECT_NEAR(V::Angle(a, middle), 30, 1e-3f);
    expectNear(V::Slerp(a, b, 1), b, 1e-5f);
    // Parallel and zero inputs interpolate linearly.
    expectNear(V::Slerp(V(1, 0, 0), V(3, 0, 0), 0.5f), {2, 0, 0});
    expectNear(V::Slerp(V::Zero, V(0, 4, 0), 0.25f), {0, 1, 0});
    // Opposite inputs turn through a perpendicular direction.
    V turned = V::Slerp(V::Right, V::Left, 0.5f);
    // Opposite vectors leave the plane of the turn undetermined, so only the length and the right
    // angle are checked, not which perpendicular is chosen.
    EXPECT_NEAR(turned.Length(), 1, 1e-6f);
    EXPECT_NEAR(V::Dot(turned, V::Right), 0, 1e-6f);
}

TEST(OrvaneVector3, EqualityOperatorIsTolerantEqualsIsExact) {
    V zero = V::Zero;
    // The operator compares the squared distance with a limit near 1e-10. Half an epsilon gives
    // 2.5e-11 and counts as equal; a full epsilon reaches the limit and does not.
    V halfApart(V::kEpsilon / 2, 0, 0);
    V epsilonApart(V::kEpsilon, 0, 0);
    EXPECT_TRUE(zero == halfApart);
    EXPECT_FALSE(zero != halfApart);
    EXPECT_FALSE(zero.Equals(halfApart));
    EXPECT_FALSE(zero == epsilonApart);
    EXPECT_TRUE(zero != epsilonApart);
    EXPECT_TRUE(V(1, 2, 3).Equals(V(1, 2, 3)));
    V nan(kNaN, 0, 0);
    // The typed overload compares with floating-point equality, so NaN differs from itself. The
    // std::any overload, tested next, treats it as equal.
    EXPECT_FALSE(nan.Equals(nan));
}

TEST(OrvaneVector3, ObjectEqualsNeedsTheSameTypeAndTreatsNaNAsEqual) {
    V v(1, 2, 3);
    EXPECT_TRUE(v.Equals(std::any(V(1, 2, 3))));
    EXPECT_FALSE(v.Equals(std::any(V(1, 2, 4))));
    EXPECT_FALSE(v.Equals(std::any(3)));
    // No conversion takes place: equal numbers in the double-precision type still do not match,
    // and neither does an empty any.
    EXPECT_FALSE(v.Equals(std::any(OrvaneVectorD3(1, 2, 3))));
    EXPECT_FALSE(v.Equals(std::any()));
    V nan(kNaN, 0, 0);
    EXPECT_TRUE(nan.Equals(std::any(nan)));
}

TEST(OrvaneVector3, ToleranceEqualsIsStrict) {
    V v(0.5f, 1, 1);
    // The difference is exactly 0.25 in binary, so it shows that reaching the tolerance is not
    // enough.
    EXPECT_FALSE(v.ToleranceEquals(V(0.75f, 1, 1), 0.25f));
    EXPECT_TRUE(v.ToleranceEquals(V(0.75f, 1, 1), 0.2500001f));
    EXPECT_FALSE(v.ToleranceEquals(V(0.5f, 1, 2), 0.5f));
}

TEST(OrvaneVector3, HashCombinesComponentBitsWithShifts) {
    // X enters with its bits unshifted: 0x3F800000 is the pattern of 1.0f. The shifts for Y and Z
    // are two bits, as 0x3F800000 becomes 0xFE000000.
    EXPECT_EQ(V(1, 0, 0).GetHashCode(), 0x3F800000);
    // Y is shifted left with wrap-around, Z right keeping the sign.
    EXPECT_EQ(V(0, 1, 0).GetHashCode(), static_cast<std::int32_t>(0xFE000000u));
    EXPECT_EQ(V(0, 0, -1).GetHashCode(), static_cast<std::int32_t>(0xEFE00000u));
    EXPECT_EQ(V(-0.0f, 0, 0).GetHashCode(), V::Zero.GetHashCode());
    // Vectors equal under the std::any comparison must hash alike, so the sign of a NaN may not
    // reach the hash, just as -0.0 hashes like 0.0.
    EXPECT_EQ(V(kNaN, 0, 0).GetHashCode(), V(-kNaN, 0, 0).GetHashCode());
}

TEST(OrvaneVector3, TextUsesOneDecimalInTheCurrentLocaleOrTheGivenFormat) {
    V v(1, 2.26f, -3);
    EXPECT_EQ(v.ToString(), "(1.0, 2.3, -3.0)");
    EXPECT_EQ(v.ToString("%.3f"), "(1.000, 2.260, -3.000)");
    testing::DecimalCommaLocale comma;
    // Only the decimal mark follows the locale; the separator between components stays a comma and
    // a space.
    EXPECT_EQ(v.ToString(), "(1,0, 2,3, -3,0)");
}

}  // namespace
}  // namespace netclient
