/*
 * Checks Vector2 and Vector4 arithmetic with values whose lengths come out whole, so many results
 * can be compared exactly. Degenerate inputs, such as a zero vector or an index past the end, have
 * defined results too.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using testing::near;

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::up(), Vector2::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::right(), Vector2::left()), 180.0f);
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector2::angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2, LengthsBlendsAndIndexing) {
    Vector2 v{3.0f, 4.0f};
    EXPECT_EQ(v.magnitude(), 5.0f);
    EXPECT_TRUE(near(v.normalized(), {0.6f, 0.8f}));
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2::lerp({0, 0}, {2, 4}, 2.0f), Vector2(2, 4));
    // The target is 5 away, so a step of 2.5 goes halfway; the step of 6 below stops at the
    // target.
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {3, 4}, 2.5f), Vector2(1.5f, 2.0f));
    EXPECT_EQ(Vector2::moveTowards({0, 0}, {3, 4}, 6.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::clampMagnitude({6, 8}, 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::scale(v, {2, -1}), Vector2(6, -4));
    EXPECT_EQ(v[1], 4.0f);
    EXPECT_THROW(v[2], std::out_of_range);
}

TEST(Vector4, ArithmeticLengthsAndIndexing) {
    // The squares sum to 1 + 4 + 4 + 16 = 25, which makes the length exactly 5.
    Vector4 v{1.0f, 2.0f, 2.0f, 4.0f};
    EXPECT_EQ(v.magnitude(), 5.0f);
    EXPECT_EQ(Vector4::dot(v, Vector4::one()), 9.0f);
    EXPECT_EQ(v * 2.0f - v, v);
    EXPECT_EQ(Vector4::lerp(Vector4::zero(), v, 0.5f), Vector4(0.5f, 1, 1, 2));
    EXPECT_TRUE(near(v.normalized(), {0.2f, 0.4f, 0.4f, 0.8f}));
    EXPECT_EQ(Vector4(Vector2(1, 2), 3, 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(v[3], 4.0f);
    // The valid indices are 0 to 3.
    EXPECT_THROW(v[4], std::out_of_range);
}

}  // namespace
}  // namespace engine
