/*
 * Checks colour conversion and blending, first in floats and then in bytes. The HSV tests run one
 * table through both directions and compare with a small tolerance, because the conversions
 * divide. Blending uses inputs that binary floats mostly hold exactly, so those results can be
 * compared with plain equality. The Color32 test covers the step from float to byte, where
 * rounding and clamping matter.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

::testing::AssertionResult nearColor(Color actual, Color expected, float tolerance = 1e-5f) {
    // A NaN component makes its comparison false, so it fails the check instead of slipping
    // through.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ")";
}

struct HsvCase {
    Color rgb;
    float hue;
    float saturation;
    float value;
};

// For (0.2, 0.4, 0.8) the spread is 0.6, so saturation is 0.6 / 0.8 = 0.75 and hue is (4 - 0.2 /
// 0.6) / 6 = 0.6111. Greys have no hue and must report 0.
TEST(ColorHsv, ConvertsBothWaysOnTheHexcone) {
    const HsvCase cases[] = {
        {Color::red(), 0.0f, 1, 1},       {Color::yellow(), 1.0f / 6, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1}, {Color::cyan(), 0.5f, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},  {Color::magenta(), 5.0f / 6, 1, 1},
        {Color::gray(), 0, 0, 0.5f},      {Color::black(), 0, 0, 0},
        {{0.55f, 0, 0}, 0, 1, 0.55f},     {{0.2f, 0.4f, 0.8f}, 0.6111111f, 0.75f, 0.8f},
    };
    for (const HsvCase& c : cases) {
        float hue = -1, saturation = -1, value = -1;
        Color::rgbToHsv(c.rgb, hue, saturation, value);
        EXPECT_NEAR(hue, c.hue, 1e-6f);
        EXPECT_NEAR(saturation, c.saturation, 1e-6f);
        EXPECT_NEAR(value, c.value, 1e-6f);
        // The way back starts from the table's numbers, so an error in rgbToHsv cannot cancel one
        // in hsvToRgb.
        EXPECT_TRUE(nearColor(Color::hsvToRgb(c.hue, c.saturation, c.value), c.rgb));
    }
}

TEST(ColorHsv, HueWrapsRoundToRed) {
    EXPECT_TRUE(nearColor(Color::hsvToRgb(1.0f, 1, 1), Color::red()));
    EXPECT_TRUE(nearColor(Color::hsvToRgb(-1e-9f, 1, 1), Color::red()));
    EXPECT_TRUE(nearColor(Color::hsvToRgb(1.5f, 1, 1), Color::cyan()));
    EXPECT_TRUE(nearColor(Color::hsvToRgb(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color::red()));
}

TEST(ColorBlend, LerpsOperatesAndWeighsGrey) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::lerp(Color::clear(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::lerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::white());
    EXPECT_EQ(Color(0.5f, 1, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.25f, 0.5f, 0.25f, 0));
    // Sums are not clamped: the two alphas of 1 add up to 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
}

TEST(Color32, RoundsHalfToEvenAndClamps) {
    EXPECT_EQ(Color32(Color(0, 0.5f, 1, 1)), Color32(0, 128, 255, 255));  // 127.5 -> 128
    // Scaled by 255 these are 2.5, 3.5 and 51, and the ties go to the even neighbours 2 and 4.
    EXPECT_EQ(Color32(Color(2.5f / 255, 3.5f / 255, 0.2f, 0)), Color32(2, 4, 51, 0));
    EXPECT_EQ(Color32(Color(-1, 7, std::numeric_limits<float>::quiet_NaN(), 0.999f)), Color32(0, 255, 0, 255));
    EXPECT_EQ(Color32(255, 0, 51, 128).toColor(), Color(1, 0, 0.2f, 128 / 255.0f));
    Color32 original{12, 200, 99, 7};
    EXPECT_EQ(Color32(original.toColor()), original);
}

}  // namespace
}  // namespace engine
