/*
 * Checks that a curve reads 0 without keys, runs linearly between keys and holds its first and
 * last values outside them.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace {

TEST(AnimationCurve, ReadsStraightLinesBetweenKeysAndHoldsTheEnds) {
    engine::AnimationCurve curve;
    EXPECT_EQ(curve.evaluate(0.3f), 0.0f) << "no keys";
    curve.keys = {{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, -1.0f}};
    struct Case {
        float time, value;
    };
    // At 0.75, half way between the last two keys, 3 and -1 average to 1.
    const Case cases[] = {{-2.0f, 1.0f}, {0.0f, 1.0f},  {0.25f, 2.0f}, {0.5f, 3.0f},
                          {0.75f, 1.0f}, {1.0f, -1.0f}, {7.0f, -1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.evaluate(c.time), c.value) << c.time;
    curve.keys = {{0.2f, 4.0f}};
    EXPECT_EQ(curve.evaluate(0.0f), 4.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 4.0f);
}

}  // namespace
