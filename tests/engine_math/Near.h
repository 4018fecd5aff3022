/*
 * Each helper returns an AssertionResult, so EXPECT_TRUE prints the values and not just "false".
 * The Vector3 version does the actual comparing, and the Vector2 and Vector4 versions call it.
 * Quaternions have a function of their own because comparing their components would reject equal
 * rotations.
 */
#pragma once
// Tolerant comparisons for the math tests, with a readable failure message.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::testing {

// The tolerance applies to each component, not to the distance between the points, and a
// difference equal to it still passes. NaN fails, and so do two equal infinities, because their
// difference is NaN.
inline ::testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    // A failure here prints three numbers, since the message comes from the Vector3 version.
    return near(Vector3(actual), Vector3(expected), tolerance);
}

inline ::testing::AssertionResult near(Vector4 actual, Vector4 expected, float tolerance = 1e-5f) {
    // The inner result is used only as a bool; its message is dropped in favour of one that
    // includes w.
    if (near(actual.xyz(), expected.xyz(), tolerance) && std::fabs(actual.w - expected.w) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

// The same rotation (q and -q alike).
inline ::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
    if (Quaternion::approximately(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                         << ") is not the rotation (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ", " << expected.w << ")";
}

}  // namespace engine::testing
