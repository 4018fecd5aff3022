/*
 * Samples each listed easing curve at a quarter and at half of its time, then at both ends and
 * beyond them, where the result has to hold at 0 or 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace {

using engine::Ease;
using engine::evaluate;

TEST(Ease, CurvesRunFromZeroToOneWithTheirShape) {
    struct Case {
        Ease ease;
        float quarter, half;
    };
    // The values follow from the formulas: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InSine, 0.0761205f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluate(c.ease, 0.25f), c.quarter, 1e-6f);
        EXPECT_NEAR(evaluate(c.ease, 0.5f), c.half, 1e-6f);
        EXPECT_NEAR(evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(evaluate(c.ease, 1.5f), 1.0f, 1e-6f) << "time beyond the end is the end";
        EXPECT_NEAR(evaluate(c.ease, -1.0f), 0.0f, 1e-6f);
    }
}

}  // namespace
