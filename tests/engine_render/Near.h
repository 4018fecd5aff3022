/*
 * Lets the render tests compare vectors one component at a time.
 */
#pragma once
// Tolerant vector comparison with a readable failure message.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace rendertest {

// The tolerance is absolute, applies to each component separately and includes its limit. A NaN
// component fails, since comparisons with NaN are false.
inline ::testing::AssertionResult near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

}  // namespace rendertest
