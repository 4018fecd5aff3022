/*
 * Checks 4x4 matrices from storage order up to the transforms built on it. The layout test fixes
 * which element sits where. The TRS and inverse tests then run a shared set of poses, the TRS one
 * comparing each matrix with the same work done by quaternion and vector arithmetic. Projection
 * and look-at tests use numbers chosen so the expected points can be worked out by hand.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

using testing::near;

::testing::AssertionResult nearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    // Elements run down the columns, so a reported element i is row i % 4 of column i / 4.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << i << ": " << actual.m[i] << " vs " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The poses cover no change, uneven scale, angles outside 0 to 90 and a negative scale that flips
// handedness.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {2, 0.5f, 3}},
    {{-5, 0.25f, 8}, {-80, 190, 10}, {1, 1, 1}},
    {{0, 10, 0}, {0, 90, 0}, {-1, 2, 1}},  // mirrored
};

// The origin shows translation alone, and the three unit points add one matrix column each.
const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5f, -2, 0.75f}};

TEST(Matrix4x4Layout, IsColumnMajorWithTranslationInTheLastColumn) {
    Matrix4x4 t = Matrix4x4::translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.getColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.getRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.transpose()(3, 0), 1.0f);
    EXPECT_EQ(t.transpose().transpose(), t);
    EXPECT_EQ(Matrix4x4(), Matrix4x4::identity());

    Matrix4x4 m;
    m.setColumn(1, {5, 6, 7, 8});
    // The row is written after the column and they cross at (2, 1), so the 7 set above becomes 10.
    m.setRow(2, {9, 10, 11, 12});
    EXPECT_EQ(m.getColumn(1), Vector4(5, 6, 10, 8));
    EXPECT_EQ(m.getRow(2), Vector4(9, 10, 11, 12));
    EXPECT_EQ(m(0, 1), 5.0f);
    EXPECT_THROW(m.getColumn(4), std::out_of_range);
    EXPECT_THROW(m.setRow(-1, {}), std::out_of_range);
}

TEST(Matrix4x4Trs, TransformsPointsLikeScaleThenRotateThenTranslate) {
    for (const Pose& pose : kPoses) {
        Quaternion rotation = Quaternion::euler(pose.euler);
        Matrix4x4 m = Matrix4x4::trs(pose.position, rotation, pose.scale);
        EXPECT_TRUE(nearMatrix(
            m, Matrix4x4::translate(pose.position) * Matrix4x4::rotate(rotation) * Matrix4x4::scale(pose.scale)));
        for (Vector3 p : kPoints) {
            Vector3 expected = pose.position + rotation * Vector3::scale(pose.scale, p);
            EXPECT_TRUE(near(m.multiplyPoint3x4(p), expected));
            EXPECT_TRUE(near(m.multiplyPoint(p), expected));
            EXPECT_TRUE(near(m.multiplyVector(p), rotation * Vector3::scale(pose.scale, p)));
            // With w = 0 the translation column is multiplied away, which is what makes this a
            // direction and not a point.
            EXPECT_TRUE(near((m * Vector4(p, 0.0f)).xyz(), m.multiplyVector(p)));
        }
    }
}

TEST(Matrix4x4Inverse, UndoesTrsAndProjections) {
    for (const Pose& pose : kPoses) {
        Matrix4x4 m = Matrix4x4::trs(pose.position, Quaternion::euler(pose.euler), pose.scale);
        Matrix4x4 inverse = m.inverse();
        EXPECT_TRUE(nearMatrix(inverse * m, Matrix4x4::identity()));
        EXPECT_TRUE(nearMatrix(m * inverse, Matrix4x4::identity()));
        for (Vector3 p : kPoints) EXPECT_TRUE(near(inverse.multiplyPoint3x4(m.multiplyPoint3x4(p)), p));
    }
    Matrix4x4 projection = Matrix4x4::perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // Near 0.3 and far 1000 put very different magnitudes in one matrix, so the tolerance is wider
    // here.
    EXPECT_TRUE(nearMatrix(projection.inverse() * projection, Matrix4x4::identity(), 1e-4f));
    // multiplyPoint divides by w, and without that division the projected point could not be
    // brought back.
    EXPECT_TRUE(near(projection.inverse().multiplyPoint(projection.multiplyPoint({1, 2, 30})), {1, 2, 30}, 1e-3f));
}

TEST(Matrix4x4Inverse, SingularGivesTheZeroMatrix) {
    // Flattening y loses information, so no inverse exists, and the zero matrix stands for that.
    EXPECT_EQ(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Determinant, IsTheVolumeScale) {
    EXPECT_EQ(Matrix4x4::scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_EQ(Matrix4x4::translate({5, 6, 7}).determinant(), 1.0f);
    EXPECT_NEAR(Matrix4x4::rotate(Quaternion::euler(30, 45, 60)).determinant(), 1.0f, 1e-6f);
    // The scale product is -1 * 2 * 1 = -2; the minus sign marks the mirroring, and rotation and
    // translation add nothing.
    EXPECT_NEAR(Matrix4x4::trs({1, 2, 3}, Quaternion::euler(0, 90, 0), {-1, 2, 1}).determinant(), -2.0f, 1e-5f);
}

TEST(Matrix4x4Projection, PerspectiveMapsTheFrustumToTheClipCube) {
    // The 90 degree angle is vertical, so half the height equals the depth, and the aspect of 2
    // doubles the width. At depth 10 the corner is therefore (20, 10), at depth 1 it is (2, 1).
    Matrix4x4 p = Matrix4x4::perspective(90, 2, 1, 10);
    EXPECT_TRUE(near(p.multiplyPoint({0, 0, 1}), {0, 0, -1}));
    EXPECT_TRUE(near(p.multiplyPoint({0, 0, 10}), {0, 0, 1}));
    EXPECT_TRUE(near(p.multiplyPoint({20, 10, 10}), {1, 1, 1}));
    EXPECT_TRUE(near(p.multiplyPoint({-2, -1, 1}), {-1, -1, -1}));
    // The w of the result is the depth 5 itself, since the camera looks along +Z.
    EXPECT_EQ(p * Vector4(0, 0, 5, 1), Vector4(0, 0, p(2, 2) * 5 + p(2, 3), 5));
    // A point in the eye's plane has w = 0 and comes back undivided.
    EXPECT_TRUE(near(p.multiplyPoint({1, 1, 0}), p.multiplyPoint3x4({1, 1, 0})));
}

TEST(Matrix4x4Projection, OrthoMapsTheBoxToTheClipCube) {
    Matrix4x4 o = Matrix4x4::ortho(-2, 2, -1, 1, 0.5f, 10);
    EXPECT_TRUE(near(o.multiplyPoint({2, 1, 10}), {1, 1, 1}));
    EXPECT_TRUE(near(o.multiplyPoint({-2, -1, 0.5f}), {-1, -1, -1}));
    // Depth is mapped linearly, so the midpoint (0.5 + 10) / 2 = 5.25 lands on 0.
    EXPECT_TRUE(near(o.multiplyPoint({0, 0, 5.25f}), {0, 0, 0}));
}

TEST(Matrix4x4LookAt, PlacesAnObjectFacingTheTarget) {
    // The target is 5 units along +X, so local forward must come out as right.
    Matrix4x4 m = Matrix4x4::lookAt({1, 2, 3}, {6, 2, 3}, Vector3::up());
    EXPECT_TRUE(near(m.multiplyPoint3x4(Vector3::zero()), {1, 2, 3}));
    EXPECT_TRUE(near(m.multiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(near(m.multiplyVector(Vector3::up()), Vector3::up()));
    // Its inverse is the view matrix: the target lies straight ahead.
    EXPECT_TRUE(near(m.inverse().multiplyPoint3x4({6, 2, 3}), {0, 0, 5}));
}

}  // namespace
}  // namespace engine
