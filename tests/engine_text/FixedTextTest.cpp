#include <limits>

#include <gtest/gtest.h>

#include "engine/text/FixedText.h"

namespace {

using engine::text::fixedText;

struct FixedCase {
    float value;
    int decimals;
    const char* text;
};

TEST(FixedText, SevenDigitsFirstThenHalvesAwayFromZero) {
    const FixedCase cases[] = {
        {0.5f, 2, "0.50"},
        {1.0f, 2, "1.00"},
        {0.0f, 2, "0.00"},
        {0.125f, 2, "0.13"},  // an exact half goes up
        {0.135f, 2, "0.14"},  // 0.1350000054
        {1.005f, 2, "1.01"},  // 1.00499999523, but 1.005000 at seven digits
        {0.333f, 2, "0.33"},
        {9.999f, 2, "10.00"},  // the carry runs into a new digit
        {0.004f, 2, "0.00"},
        {0.005f, 2, "0.01"},
        {-0.125f, 2, "-0.13"},
        {-0.001f, 2, "0.00"},  // no sign on a zero
        {1234.5678f, 2, "1234.57"},
        {2.5f, 0, "3"},
        {0.05f, 1, "0.1"},
        {1e-10f, 2, "0.00"},
        {123456789.0f, 2, "123456800.00"},  // seven significant digits only
    };
    for (const FixedCase& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
}

TEST(FixedText, NonFiniteValuesHaveTheirWords) {
    EXPECT_EQ(fixedText(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(fixedText(std::numeric_limits<float>::infinity(), 2), "Infinity");
    EXPECT_EQ(fixedText(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
}

}  // namespace
