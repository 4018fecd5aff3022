/*
 * Checks the functions that turn numbers into text and the two parsers that read numbers back. The
 * writers differ mainly in rounding: some round to even, others cut toward zero, and none of the
 * cases writes a minus sign before a zero. The parsers return an empty optional for text they
 * refuse, so a failure cannot be confused with a parsed 0.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/text/NumberText.h"

namespace {

using namespace engine::text;

// Shared by the writer tests: the input and the exact text expected for it.
struct FloatCase {
    float value;
    const char* text;
};

TEST(FloatText, GeneralFormWithSevenSignificantDigits) {
    // Plain digits are used from 0.00001 up to seven whole digits, and an exponent outside that
    // range: 9999999 stays plain while 1e7 becomes "1E+07", and 9.9999e-6 already needs "E-06".
    // Trailing zeros are dropped and the exponent has at least two digits.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {-2.0f, "-2"},
        {100.0f, "100"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {123.456f, "123.456"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {-1e7f, "-1E+07"},
        {16777216.0f, "1.677722E+07"},
        {12345678.0f, "1.234568E+07"},
        {1e10f, "1E+10"},
        {1e11f, "1E+11"},  // 99999997952: rounding to 7 digits carries into the next decade
        {1.5e-6f, "1.5E-06"},
        {-1.5e-6f, "-1.5E-06"},
        {1e-5f, "0.00001"},
        {1.234567e-5f, "0.00001234567"},
        {9.9999e-6f, "9.9999E-06"},
        {0.0001f, "0.0001"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {10000005.0f, "1E+07"},  // exact tie at the 8th digit goes to the even neighbour
        {10000015.0f, "1.000002E+07"},
        {1234566.5f, "1234566"},
        {1234567.5f, "1234568"},
        {270.00002f, "270"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(floatText(c.value), c.text) << c.text;
}

TEST(FloatText, ReadsBackToTheSameText) {
    // Texts are compared, not floats, because seven digits may not restore the value: 16777216 is
    // written as "1.677722E+07", which reads back as 16777220 and is written the same way again.
    for (float v : {0.1f, 1.0f / 3.0f, 16777216.0f, 1.5e-6f, -123.456f, 3.14159265f, 1e-30f, 8589934592.0f}) {
        auto parsed = parseFloat(floatText(v));
        ASSERT_TRUE(parsed) << floatText(v);
        EXPECT_EQ(floatText(*parsed), floatText(v));
    }
}

TEST(WholeText, RoundsHalfToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4. 0.49999997 guards against rounding by adding a half,
    // since that sum is already 1 in float arithmetic. Small negatives give "0" without a sign.
    const FloatCase cases[] = {
        {2.5f, "2"}, {3.5f, "4"}, {-2.5f, "-2"}, {-3.5f, "-4"}, {-0.4f, "0"},       {0.4f, "0"},
        {0.5f, "0"}, {1.5f, "2"}, {2.6f, "3"},   {-2.6f, "-3"}, {0.49999997f, "0"}, {7.0f, "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(wholeText(c.value), c.text) << c.value;
}

TEST(TenthsText, TruncatesTowardZero) {
    // Digits past the first decimal are cut, not rounded: 1.99 gives "1.9" and -0.35 gives "-0.3".
    // A zero decimal is left out, so 12 is "12".
    const FloatCase cases[] = {
        {2.55f, "2.5"}, {-0.35f, "-0.3"}, {0.04f, "0"},  {-0.04f, "0"},
        {1.99f, "1.9"}, {-1.99f, "-1.9"}, {12.0f, "12"}, {0.3f, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(tenthsText(c.value), c.text) << c.value;
}

TEST(ThousandthsText, TruncatesTowardZero) {
    // 0.02f is stored as slightly less than 0.02, yet the result must be "0.02" and not "0.019",
    // so cutting the exact stored value would fail here.
    const FloatCase cases[] = {
        {1.23456f, "1.234"}, {-1.23456f, "-1.234"}, {0.0004f, "0"}, {-0.0009f, "0"}, {2.5f, "2.5"}, {0.02f, "0.02"},
    };
    for (const auto& c : cases) EXPECT_EQ(thousandthsText(c.value), c.text) << c.value;
}

TEST(QuarterTurnsText, WholeQuartersOfTheAngle) {
    // The angle is divided by 90 and rounded half to even: 45 is 0.5 and gives 0, 135 is 1.5 and
    // gives 2, 225 is 2.5 and gives 2. Nothing wraps, so 359.9 gives 4 and not 0.
    const FloatCase cases[] = {
        {359.9f, "4"}, {45.0f, "0"},      {135.0f, "2"}, {0.0f, "0"},
        {90.0f, "1"},  {269.99998f, "3"}, {315.0f, "4"}, {225.0f, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(quarterTurnsText(c.value), c.text) << c.value;
}

TEST(IntText, DecimalWithMinus) {
    EXPECT_EQ(intText(0), "0");
    EXPECT_EQ(intText(-17), "-17");
    EXPECT_EQ(intText(INT32_MAX), "2147483647");
    // The smallest value has no positive counterpart in 32 bits, so it cannot be written by
    // negating it first.
    EXPECT_EQ(intText(INT32_MIN), "-2147483648");
}

TEST(ParseInt, AcceptsSignedDecimalsInRange) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Outer whitespace, leading zeros and a single sign are accepted. Values one step outside the
    // 32-bit range are refused, not clamped, and so is the exponent form that floatText gives
    // large numbers.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {" 12\t", 12},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.5", std::nullopt},
        {"2E+07", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"\xD0\x96", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseFloat, AcceptsDecimalAndExponentForms) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The words must match exactly, so "Infinity" is read but "inf" is not. A digit is needed on
    // at least one side of the point, and "1e39", which is above the largest float, is refused
    // instead of becoming infinity.
    const Case cases[] = {
        {"0", 0.0f},
        {"1.5", 1.5f},
        {"-0.3", -0.3f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {" 3.25 ", 3.25f},
        {"1.234568E+07", 12345680.0f},
        {"1.5E-06", 1.5e-6f},
        {"1e3", 1000.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"-+1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e39", std::nullopt},
        {"abc", std::nullopt},
        {"\xE2\x88\x9E", std::nullopt},  // the "never" time-out mark is no number
    };
    for (const auto& c : cases) EXPECT_EQ(parseFloat(c.text), c.value) << '"' << c.text << '"';
    // NaN is unequal to itself, so it cannot go through the table's comparison.
    auto nan = parseFloat("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
    // -0 equals 0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(*parseFloat("-0")));
}

}  // namespace
