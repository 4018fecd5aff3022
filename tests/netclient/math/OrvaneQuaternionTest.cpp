/*
 * Checks quaternion construction, point rotation, products, interpolation and conversion from
 * matrices against values worked out by hand. Most tests build their input with aboutUp or
 * CreateFromAxisAngle and compare through the helpers below. Results with a defined sign go
 * through expectNear, while those fixed only up to sign go through expectSameRotation, because q
 * and -q turn points alike.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneMath.h"
#include "netclient/math/OrvaneMatrix4x4.h"
#include "netclient/math/OrvaneQuaternion.h"

namespace netclient {
namespace {

using Q = OrvaneQuaternion;
using V = OrvaneVector3;
constexpr float kPi = std::numbers::pi_v<float>;

// Sign-sensitive: q and -q describe one rotation but fail here.
void expectNear(const Q& actual, const Q& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
    EXPECT_NEAR(actual.W, expected.W, tolerance);
}

void expectNear(const V& actual, const V& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// The same rotation: q or its negation.
void expectSameRotation(const Q& actual, const Q& expected, float tolerance = 1e-6f) {
    // A negative dot means the two lie in opposite halves, so (0, 0, 0, -1) is flipped before it
    // is compared with (0, 0, 0, 1).
    Q aligned = Q::Dot(actual, expected) < 0 ? -actual : actual;
    expectNear(aligned, expected, tolerance);
}

Q aboutUp(float radians) { return Q::CreateFromAxisAngle(V::Up, radians); }

TEST(OrvaneQuaternion, DefaultIsAllZerosAndLeavesPointsUnchanged) {
    // The default is not the identity, whose W is 1. A rotation computed as q * p * conjugate(q)
    // would collapse p to zero here, so the operator has to leave p standing when all components
    // are 0.
    Q zero;
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.W, 0);
    V p(1.5f, -2, 3);
    EXPECT_TRUE((zero * p).Equals(p));
    OrvaneVectorD3 d(0.1, 0.2, 0.3);
    EXPECT_TRUE((zero * d).Equals(d));
}

TEST(OrvaneQuaternion, ConstructorsFromVectorParts) {
    Q fromSingle(V(1, 2, 3), 4);
    EXPECT_TRUE(fromSingle.Equals(Q(1, 2, 3, 4)));
    Q fromDouble(OrvaneVectorD3(0.1, 0.2, 0.3), 0.5f);
    EXPECT_TRUE(fromDouble.Equals(Q(0.1f, 0.2f, 0.3f, 0.5f)));
}

TEST(OrvaneQuaternion, AxisAngleUsesHalfAnglesAndKeepsTheAxisLength) {
    float s = static_cast<float>(std::sin(static_cast<double>(kPi / 4)));
    float c = static_cast<float>(std::cos(static_cast<double>(kPi / 4)));
    EXPECT_TRUE(aboutUp(kPi / 2).Equals(Q(0, s, 0, c)));
    // The axis is not normalized: length 2 doubles the vector part to about 1.414 while W stays
    // 0.707, so callers who want a unit quaternion must pass a unit axis.
    EXPECT_TRUE(Q::CreateFromAxisAngle(V(0, 2, 0), kPi / 2).Equals(Q(0, 2 * s, 0, c)));
    EXPECT_TRUE(Q::CreateFromAxisAngle(OrvaneVectorD3(0, 1, 0), kPi / 2).Equals(Q(0, s, 0, c)));
}

TEST(OrvaneQuaternion, RotatesPointsLeftHandedAboutTheAxis) {
    expectNear(aboutUp(kPi / 2) * V::Forward, V::Right);
    expectNear(Q::CreateFromAxisAngle(V::Right, kPi / 2) * V::Up, V::Forward);
    expectNear(Q::CreateFromAxisAngle(V::Forward, kPi / 2) * V::Right, V::Up);
    OrvaneVectorD3 rotated = aboutUp(kPi / 2) * OrvaneVectorD3(0, 0, 2);
    EXPECT_NEAR(rotated.X, 2, 1e-6);
    EXPECT_NEAR(rotated.Z, 0, 1e-6);
}

TEST(OrvaneQuaternion, ProductAppliesTheRightOperandFirst) {
    Q yaw = aboutUp(kPi / 2);
    Q pitch = Q::CreateFromAxisAngle(V::Right, kPi / 2);
    V p(0.3f, -0.5f, 0.9f);
    // Pitch first takes p to (0.3, -0.9, -0.5), then yaw gives (-0.5, -0.9, -0.3). The other order
    // would give (0.9, 0.3, -0.5), so a swapped product cannot pass.
    expectNear((yaw * pitch) * p, yaw * (pitch * p));
    // Hamilton product of the basis units: i * j = k.
    EXPECT_TRUE((Q(1, 0, 0, 0) * Q(0, 1, 0, 0)).Equals(Q(0, 0, 1, 0)));
    EXPECT_TRUE((Q(0, 1, 0, 0) * Q(1, 0, 0, 0)).Equals(Q(0, 0, -1, 0)));
}

TEST(OrvaneQuaternion, LengthsNormalizeConjugateAndInverse) {
    Q q(0, 0, 3, 4);
    EXPECT_EQ(q.Length(), 5);
    EXPECT_EQ(q.LengthSquared(), 25);
    EXPECT_EQ(Q(1, 2, 3, 4).Summ(), 10);
    q.Normalize();
    expectNear(q, Q(0, 0, 0.6f, 0.8f));
    Q zero;
    // Zero length is not guarded: the division yields NaN instead of leaving zeros.
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.W));
    EXPECT_TRUE(Q(1, 2, 3, 4).Conjugate().Equals(Q(-1, -2, -3, 4)));
    EXPECT_TRUE(Q(0, 0, 0, 2).Inverse().Equals(Q(0, 0, 0, 0.5f)));
    Q nonUnit(1, 2, 3, 4);
    // The inverse is the conjugate divided by the squared length, here 30. The conjugate alone
    // would give W = 30 instead of 1.
    expectNear(nonUnit * nonUnit.Inverse(), Q(0, 0, 0, 1));
    EXPECT_EQ(Q::Dot(Q(1, 2, 3, 4), Q(5, 6, 7, 8)), 70);
}

TEST(OrvaneQuaternion, ComponentWiseOperators) {
    Q a(1, 2, 3, 4), b(0.5f, -1, 2, 0);
    EXPECT_TRUE((a + b).Equals(Q(1.5f, 1, 5, 4)));
    EXPECT_TRUE((a - b).Equals(Q(0.5f, 3, 1, 4)));
    EXPECT_TRUE((-a).Equals(Q(-1, -2, -3, -4)));
    EXPECT_TRUE((a * 2.0f).Equals(Q(2, 4, 6, 8)));
    EXPECT_FALSE(a.Equals(Q(1, 2, 3, 4.5f)));
}

TEST(OrvaneQuaternion, LerpFollowsTheNegatedTargetWhenTheDotIsNegative) {
    Q identity(0, 0, 0, 1);
    // Its dot with the identity is about -0.707. Without the sign flip the blend would normalize
    // to (0, -0.924, 0, 0.383), a turn of -135 degrees instead of 45.
    Q negatedQuarterTurn = -aboutUp(kPi / 2);
    Q blended = Q::Lerp(identity, negatedQuarterTurn, 0.5f);
    // The plain midpoint has length 0.924, so this holds only if Lerp normalizes its result.
    EXPECT_NEAR(blended.Length(), 1, 1e-6f);
    expectNear(blended, aboutUp(kPi / 4));
    expectNear(Q::Lerp(identity, aboutUp(kPi / 2), 0.5f), aboutUp(kPi / 4));
}

TEST(OrvaneQuaternion, SlerpMovesAtConstantAngularSpeedOnTheShorterArc) {
    Q identity(0, 0, 0, 1);
    Q turn = aboutUp(2 * kPi / 3);
    expectSameRotation(Q::Slerp(identity, turn, 0), identity);
    expectSameRotation(Q::Slerp(identity, turn, 1), turn);
    // A quarter of 120 degrees is 30. A normalized Lerp would reach only about 27.8 degrees here,
    // so this step tells the two methods apart; at 0.5 they agree.
    expectSameRotation(Q::Slerp(identity, turn, 0.25f), aboutUp(kPi / 6));
    expectSameRotation(Q::Slerp(identity, turn, 0.5f), aboutUp(kPi / 3));
    // The negated target is the same rotation and gives the same path; inputs need not be unit length.
    expectSameRotation(Q::Slerp(identity, -turn, 0.5f), aboutUp(kPi / 3));
    expectSameRotation(Q::Slerp(identity * 3.0f, turn * 0.5f, 0.5f), aboutUp(kPi / 3));
    // Nearly equal rotations still interpolate.
    expectSameRotation(Q::Slerp(identity, aboutUp(1e-4f), 0.5f), aboutUp(5e-5f));
}

struct MatrixBranchCase {
    const char* name;
    OrvaneMatrix4x4 matrix;
    Q expected;
};

TEST(OrvaneQuaternion, FromRotationMatrixPicksTheBranchByTraceThenDiagonalWithItsTieBreaks) {
    // Sets only the diagonal, so the trace and the largest diagonal element alone decide the
    // branch.
    auto diagonal = [](float a, float b, float c) {
        OrvaneMatrix4x4 m;
        m.M11 = a;
        m.M22 = b;
        m.M33 = c;
        m.M44 = 1;
        return m;
    };
    // Component for the two-way ties: with diagonal (0, 0, -1) the x branch gives sqrt(1 + 0 - 0 +
    // 1) / 2 = 0.707. Such matrices are not rotations, so the results are not unit length; they
    // only show which branch ran. X wins its ties and Z wins over Y. At zero trace the 0.5 lands
    // in X, not W, so the trace branch needs a strictly positive trace.
    float r = std::sqrt(2.0f) * 0.5f;
    const MatrixBranchCase cases[] = {
        {"positive trace", diagonal(1, 1, 1), Q(0, 0, 0, 1)},
        {"x largest", diagonal(1, -1, -1), Q(1, 0, 0, 0)},
        {"y largest", diagonal(-1, 1, -1), Q(0, 1, 0, 0)},
        {"z largest", diagonal(-1, -1, 1), Q(0, 0, 1, 0)},
        {"x ties y", diagonal(0, 0, -1), Q(r, 0, 0, 0)},
        {"x ties z", diagonal(0, -1, 0), Q(r, 0, 0, 0)},
        {"all tie at zero trace", diagonal(0, 0, 0), Q(0.5f, 0, 0, 0)},
        {"y ties z", diagonal(-1, 0, 0), Q(0, 0, r, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(Q::CreateFromRotationMatrix(c.matrix), c.expected);
    }
}

TEST(OrvaneQuaternion, FromRotationMatrixInvertsFromQuaternionInEveryBranch) {
    auto unit = [](float x, float y, float z, float w) {
        Q q(x, y, z, w);
        q.Normalize();
        return q;
    };
    // The trace equals 4 * W * W - 1 for a unit quaternion. The first input gives about 2.41 and
    // takes the trace branch, the next three have X, Y and Z dominant, and the last has trace 0
    // with a negative W.
    for (const Q& q : {unit(0.1f, 0.2f, 0.3f, 0.9f), unit(0.9f, 0.2f, -0.3f, 0.1f), unit(0.2f, -0.9f, 0.3f, 0.1f),
                       unit(-0.2f, 0.3f, 0.9f, 0.1f), unit(0.5f, 0.5f, 0.5f, -0.5f)}) {
        // A quaternion and its negation produce the same matrix, so the sign of q cannot be
        // recovered.
        expectSameRotation(Q::CreateFromRotationMatrix(OrvaneMatrix4x4::CreateFromQuaternion(q)), q, 1e-6f);
    }
}

}  // namespace
}  // namespace netclient
