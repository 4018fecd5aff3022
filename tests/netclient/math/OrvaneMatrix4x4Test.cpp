/*
 * Checks a 4x4 matrix that multiplies row vectors from the left, so translation sits in the fourth
 * row and in a product the left operand applies first. Results are mostly tested by sending points
 * through transformPoint, which applies that convention independently of the class. Exact
 * comparisons are used where both sides should compute the same floats, and a tolerance elsewhere.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneMatrix4x4.h"
#include "netclient/math/OrvaneQuaternion.h"

namespace netclient {
namespace {

using M = OrvaneMatrix4x4;
using V = OrvaneVector3;
constexpr float kPi = std::numbers::pi_v<float>;

// The row vector (p, 1) times m, dropping the fourth component.
V transformPoint(const V& p, const M& m) {
    // M14, M24, M34 and M44 are not used and there is no division by a fourth component, so this
    // suits matrices whose last column is 0, 0, 0, 1.
    return {p.X * m.M11 + p.Y * m.M21 + p.Z * m.M31 + m.M41, p.X * m.M12 + p.Y * m.M22 + p.Z * m.M32 + m.M42,
            p.X * m.M13 + p.Y * m.M23 + p.Z * m.M33 + m.M43};
}

void expectNear(const V& actual, const V& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

M counting() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}; }

TEST(OrvaneMatrix4x4, IdentityAndRowsAndColumns) {
    EXPECT_TRUE(M::Identity.IsIdentity());
    M almost = M::Identity;
    // Even an entry this small counts: IsIdentity has no tolerance.
    almost.M34 = 1e-30f;
    EXPECT_FALSE(almost.IsIdentity());
    M m = counting();
    // Rows and columns come back as three components; the fourth entry, here 13, is dropped.
    EXPECT_TRUE(m.Col0().Equals(V(1, 5, 9)));
    EXPECT_TRUE(m.Col3().Equals(V(4, 8, 12)));
    EXPECT_TRUE(m.Row0().Equals(V(1, 2, 3)));
    EXPECT_TRUE(m.Row3().Equals(V(13, 14, 15)));
    EXPECT_TRUE(m.Col1().Equals(V(2, 6, 10)));
    EXPECT_TRUE(m.Row2().Equals(V(9, 10, 11)));
}

TEST(OrvaneMatrix4x4, AxisRotationsHaveTheRowVectorLayout) {
    // Computed in double and then narrowed. The exact comparison below relies on this, as a
    // single-precision sine could differ in the last bit.
    float c = static_cast<float>(std::cos(0.5)), s = static_cast<float>(std::sin(0.5));
    EXPECT_TRUE(M::CreateRotationX(0.5f).Equals(M(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1)));
    EXPECT_TRUE(M::CreateRotationY(0.5f).Equals(M(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1)));
    EXPECT_TRUE(M::CreateRotationZ(0.5f).Equals(M(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)));
    // Positive angles turn left-handed: a quarter turn about Z takes Right to Up.
    expectNear(transformPoint(V::Right, M::CreateRotationZ(kPi / 2)), V::Up);
}

TEST(OrvaneMatrix4x4, RotationsAboutACentreKeepTheCentreFixed) {
    V center(1, 2, 3);
    for (const M& m :
         {M::CreateRotationX(0.7f, center), M::CreateRotationY(0.7f, center), M::CreateRotationZ(0.7f, center)})
        expectNear(transformPoint(center, m), center);
    // The point lies (1, 0, 0) from the centre; a quarter turn makes that (0, 1, 0), and adding
    // the centre back gives (1, 2, 0).
    expectNear(transformPoint(V(2, 1, 0), M::CreateRotationZ(kPi / 2, V(1, 1, 0))), V(1, 2, 0));
    expectNear(transformPoint(V(1, 0, 0), M::CreateRotationY(kPi / 2, V(0, 0, 1))), V(-1, 0, 0));
    expectNear(transformPoint(V(0, 0, 1), M::CreateRotationX(kPi / 2, V(0, 1, 0))), V(0, 0, -1));
}

TEST(OrvaneMatrix4x4, QuaternionMatrixRotatesLikeTheQuaternion) {
    // The second quaternion is not of unit length. Matrix and quaternion must still agree, so
    // neither side may normalise alone.
    for (const OrvaneQuaternion& q :
         {OrvaneQuaternion::CreateFromAxisAngle(V(1, 2, 3), 0.8f), OrvaneQuaternion(0.5f, -1, 2, 0.25f)}) {
        M m = M::CreateFromQuaternion(q);
        EXPECT_TRUE(m.Equals(M::CreateRotation(q)));
        V p(0.3f, -4, 2.5f);
        V byMatrix = transformPoint(p, m);
        V byQuaternion = q * p;
        // Exact equality holds only while both paths form and add their terms in the same way;
        // reordering either sum can break it.
        EXPECT_EQ(byMatrix.X, byQuaternion.X);
        EXPECT_EQ(byMatrix.Y, byQuaternion.Y);
        EXPECT_EQ(byMatrix.Z, byQuaternion.Z);
    }
    EXPECT_TRUE(M::CreateFromQuaternion(OrvaneQuaternion()).IsIdentity());
}

TEST(OrvaneMatrix4x4, LookAtMovesTheEyeToTheOriginWithTheTargetAlongMinusZ) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The eye is 5 in front of the origin on the negative side and looks along +Z. The view turns
    // that direction to -Z, which also flips X, hence the first column of (-1, 0, 0).
    M view = M::CreateLookAt(V(0, 0, -5), V::Zero, V::Up);
    M tilted = M::CreateLookAt(V(3, 4, 5), V(-1, 0, 2), V::Up);
#pragma GCC diagnostic pop
    expectNear(transformPoint(V(0, 0, -5), view), V::Zero);
    expectNear(transformPoint(V::Zero, view), V(0, 0, -5));
    expectNear(view.Col0(), V(-1, 0, 0));
    EXPECT_EQ(view.M44, 1);
    expectNear(transformPoint(V(3, 4, 5), tilted), V::Zero);
    V direction = V(-1, 0, 2) - V(3, 4, 5);
    // The target keeps its distance from the eye: (-4, -4, -3) has length sqrt(41), about 6.4.
    expectNear(transformPoint(V(-1, 0, 2), tilted), V(0, 0, -direction.Length()));
}

TEST(OrvaneMatrix4x4, ProductSumsRowTimesColumn) {
    M a = counting();
    // Counts down while the other counts up, so mixing up rows and columns or swapping the
    // operands changes the sums. M11, for example, is 16 + 24 + 24 + 16 = 80.
    M b(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    M product = a * b;
    EXPECT_EQ(product.M11, 1 * 16 + 2 * 12 + 3 * 8 + 4 * 4);
    EXPECT_EQ(product.M14, 1 * 13 + 2 * 9 + 3 * 5 + 4 * 1);
    EXPECT_EQ(product.M32, 9 * 15 + 10 * 11 + 11 * 7 + 12 * 3);
    EXPECT_EQ(product.M44, 13 * 13 + 14 * 9 + 15 * 5 + 16 * 1);
    EXPECT_TRUE((a * M::Identity).Equals(a));
    // Row vectors: the left operand applies first.
    M turnThenMove = M::CreateRotationZ(kPi / 2) * M(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1);
    // Right turns to (0, 1, 0) and then moves by 5 along X. In the other order it would move to
    // (6, 0, 0) first and end at (0, 6, 0).
    expectNear(transformPoint(V::Right, turnThenMove), V(5, 1, 0));
    M doubled = a * 2.0f;
    EXPECT_EQ(doubled.M11, 2);
    // The factor reaches all entries, M44 included, so a scaled transform no longer has 1 in that
    // corner.
    EXPECT_EQ(doubled.M44, 32);
}

TEST(OrvaneMatrix4x4, EqualityIsExactInEveryForm) {
    M a = counting(), b = counting();
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(M::Equals(a, b));
    EXPECT_TRUE(a.Equals(std::any(b)));
    EXPECT_FALSE(a.Equals(std::any(V(1, 2, 3))));
    // The smallest possible step above 15, to show that no form of equality allows a tolerance.
    b.M43 = std::nextafter(15.0f, 16.0f);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(M::Equals(a, b));
    M nan = M::Identity;
    nan.M12 = std::numeric_limits<float>::quiet_NaN();
    // A NaN entry makes a matrix unequal even to itself, so equality cannot be shortened to a
    // comparison of addresses.
    EXPECT_FALSE(nan == nan);
}

TEST(OrvaneMatrix4x4, HashIsTheWrappingSumOfEntryHashes) {
    // Four times the bits of 1.0f wraps past 2^32.
    EXPECT_EQ(M::Identity.GetHashCode(), static_cast<std::int32_t>(4u * 0x3F800000u));
    EXPECT_EQ(counting().GetHashCode(), counting().GetHashCode());
}

}  // namespace
}  // namespace netclient
