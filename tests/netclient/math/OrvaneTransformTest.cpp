/*
 * Checks how a transform turns its Position and Rotation into a matrix, and how LookAt derives
 * Rotation from Position. Position has to be set before LookAt, which reads it and leaves it
 * unchanged.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneTransform.h"

namespace netclient {
namespace {

using V = OrvaneVector3;

static_assert(!std::is_copy_constructible_v<OrvaneTransform>, "a transform is shared by reference");

void expectNear(const V& actual, const V& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST(OrvaneTransform, StartsAtZeroWithAnIdentityPose) {
    OrvaneTransform transform;
    EXPECT_TRUE(transform.Position.IsZero());
    // The rotation starts as all zeros, not (0, 0, 0, 1), and still has to yield an identity
    // matrix.
    EXPECT_TRUE(transform.Rotation.IsZero());
    EXPECT_TRUE(transform.Matrix().IsIdentity());
}

TEST(OrvaneTransform, MatrixRotatesThenTranslates) {
    OrvaneTransform transform;
    transform.Position = V(1, 2, 3);
    transform.Rotation = OrvaneQuaternion::CreateFromAxisAngle(V::Up, 1.5707964f);
    OrvaneMatrix4x4 m = transform.Matrix();
    V p = V::Forward;
    // Multiplies p as a row vector, so the translation sits in M41, M42 and M43.
    V moved(p.X * m.M11 + p.Y * m.M21 + p.Z * m.M31 + m.M41, p.X * m.M12 + p.Y * m.M22 + p.Z * m.M32 + m.M42,
            p.X * m.M13 + p.Y * m.M23 + p.Z * m.M33 + m.M43);
    expectNear(moved, transform.Rotation * p + transform.Position);
    // Forward turns to (1, 0, 0) and then moves by (1, 2, 3). Translating first would give (4, 2,
    // -1).
    expectNear(moved, V(2, 2, 3));
}

TEST(OrvaneTransform, LookAtTurnsTheLookAxesOntoTheWorldAxes) {
    OrvaneTransform transform;
    transform.Position = V(0, 0, -5);
    transform.LookAt(V::Zero, V::Up);
    EXPECT_TRUE(transform.Position.Equals(V(0, 0, -5)));
    EXPECT_TRUE(transform.Rotation.Equals(OrvaneQuaternion(0, 1, 0, 0)));

    transform.Position = V(3, 4, 5);
    transform.LookAt(V(-1, 0, 2), V::Up);
    // Points from the target to the transform, here (4, 4, 3) before normalizing; LookAt maps this
    // direction, not the opposite one, onto Forward.
    V back = transform.Position - V(-1, 0, 2);
    back.Normalize();
    expectNear(transform.Rotation * back, V::Forward);
    V right = V::Cross(V::Up, back);
    right.Normalize();
    expectNear(transform.Rotation * right, V::Right);
    EXPECT_NEAR(transform.Rotation.Length(), 1, 1e-6f);
}

}  // namespace
}  // namespace netclient
