/*
 * Pins down the edge cases of the scalar helpers: inverted ranges, NaN, signed zero and factors
 * outside 0 to 1. The order and direction of the comparisons inside them decide these results.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneMath.h"

namespace netclient {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(OrvaneMath, AngleConversionConstantsAreTheSinglePrecisionValues) {
    EXPECT_EQ(OrvaneMath::Deg2Rad, 0.017453292f);
    // Compared exactly: this is the float just below the one nearest to 180 / pi, so a recomputed
    // constant may not match.
    EXPECT_EQ(OrvaneMath::Rad2Deg, 57.295776f);
}

TEST(OrvaneMath, ClampReturnsMinThenMaxThenValue) {
    EXPECT_EQ(OrvaneMath::Clamp(std::int32_t{-5}, -1, 3), -1);
    EXPECT_EQ(OrvaneMath::Clamp(std::int32_t{7}, -1, 3), 3);
    EXPECT_EQ(OrvaneMath::Clamp(std::int32_t{2}, -1, 3), 2);
    // Both values need more than 32 bits, so narrowing on the way would show.
    EXPECT_EQ(OrvaneMath::Clamp(std::int64_t{1} << 40, std::int64_t{0}, std::int64_t{1} << 33), std::int64_t{1} << 33);
    EXPECT_EQ(OrvaneMath::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(OrvaneMath::Clamp(2.5, 0.0, 1.0), 1.0);
    // An inverted range: the min test comes first.
    EXPECT_EQ(OrvaneMath::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    // NaN fails both range comparisons and so comes back as the value itself.
    EXPECT_TRUE(std::isnan(OrvaneMath::Clamp(kNaN, 0.0f, 1.0f)));
    EXPECT_EQ(OrvaneMath::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(OrvaneMath::Clamp01(-1e-30), 0.0);
    EXPECT_EQ(OrvaneMath::Clamp01(0.25f), 0.25f);
}

TEST(OrvaneMath, LerpIsNotClamped) {
    EXPECT_EQ(OrvaneMath::Lerp(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(OrvaneMath::Lerp(2.0, 4.0, -1.0), 0.0);
    EXPECT_EQ(OrvaneMath::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
}

TEST(OrvaneMath, SignIsOneForZeroAndNaN) {
    EXPECT_EQ(OrvaneMath::Sign(0.0), 1.0f);
    EXPECT_EQ(OrvaneMath::Sign(-0.0), 1.0f);
    // NaN gives 1 because it is not below zero; a test for "zero or more" would turn this round.
    EXPECT_EQ(OrvaneMath::Sign(std::nan("")), 1.0f);
    EXPECT_EQ(OrvaneMath::Sign(-1e-300), -1.0f);
    EXPECT_EQ(OrvaneMath::Sign(3.0), 1.0f);
}

TEST(OrvaneMath, InverseOfZeroIsInfinite) {
    EXPECT_EQ(OrvaneMath::Inverse(4.0f), 0.25f);
    EXPECT_EQ(OrvaneMath::Inverse(0.0f), std::numeric_limits<float>::infinity());
    // The sign of a zero carries over to the infinity.
    EXPECT_EQ(OrvaneMath::Inverse(-0.0), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace netclient
