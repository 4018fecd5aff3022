/*
 * Checks where the double-precision vector keeps full precision and where it reuses
 * single-precision thresholds. Angle and equality limits are float constants widened to double,
 * while the projection guard is a double limit. The inputs therefore lie just on either side of
 * each limit.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/OrvaneVectorD3.h"

namespace netclient {
namespace {

using D = OrvaneVectorD3;

// Satisfied only if all three expressions compile, so the negated assertion holds as soon as one
// is unavailable.
template <class V>
concept HasSinglePrecisionOnlyOperations = requires(V v) {
    V::Magnitude(v);
    V::MoveTowards(v, v, 1.0f);
    v.ToleranceEquals(v, 1.0f);
};

static_assert(HasSinglePrecisionOnlyOperations<OrvaneVector3>);
static_assert(!HasSinglePrecisionOnlyOperations<OrvaneVectorD3>);

TEST(OrvaneVectorD3, WidensSinglePrecisionVectorsImplicitly) {
    D d = OrvaneVector3(0.1f, -2, 3);
    // Widening keeps the float's rounding error: the value is about 0.1000000015, not the double
    // 0.1.
    EXPECT_EQ(d.X, static_cast<double>(0.1f));
    EXPECT_EQ(d.Y, -2);
    D sum = D(1, 1, 1) + OrvaneVector3(1, 2, 3);
    EXPECT_EQ(sum.Z, 4);
}

TEST(OrvaneVectorD3, ComputesInDoublePrecision) {
    // The square would overflow a float.
    EXPECT_DOUBLE_EQ(D(1e150, 0, 0).Length(), 1e150);
    EXPECT_EQ(D::Dot(D(0.1, 0, 0), D(0.1, 0, 0)), 0.1 * 0.1);
    D scaled = 0.5f * D(1, 2, 3) * 2.0 / 4.0f;
    EXPECT_EQ(scaled.Y, 0.5);
    EXPECT_EQ(D::Lerp(D::Zero, D(1, 0, 0), 0.1f).X, static_cast<double>(0.1f));
}

TEST(OrvaneVectorD3, IndexErrorHasTheVectorMessage) {
    D v;
    try {
        v[3] = 1;
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Invalid Vector3 index!");
    }
}

TEST(OrvaneVectorD3, EqualityThresholdIsTheSinglePrecisionSquareWidened) {
    // The limit is 9.9999994e-11 widened, a little below 1e-10.
    EXPECT_TRUE(D::Zero == D(0.9999999e-5, 0, 0));
    // The square is about 9.9999996e-11, over the widened limit yet still under 1e-10.
    EXPECT_FALSE(D::Zero == D(0.99999998e-5, 0, 0));
}

TEST(OrvaneVectorD3, AngleThresholdIsTheSinglePrecisionEpsilonWidened) {
    // 9.9999999e-6 lies between the widened float 0.00001 and the double 1e-5.
    EXPECT_NEAR(D::Angle(D(1, 0, 0), D(0, 9.9999999e-6, 0)), 90, 1e-4);
    EXPECT_EQ(D::Angle(D(1, 0, 0), D(0, 9.9e-6, 0)), 0);
}

TEST(OrvaneVectorD3, ProjectionGuardIsTheSmallestPositiveDouble) {
    // The squared normal, 1e-320, is subnormal but positive, so the projection runs with few
    // significant digits, hence the wide tolerance. For 1e-170 the square underflows to 0 and the
    // result is zero.
    D projected = D::Project(D(2, 0, 0), D(1e-160, 0, 0));
    EXPECT_NEAR(projected.X, 2, 1e-2);
    EXPECT_TRUE(D::Project(D(2, 0, 0), D(1e-170, 0, 0)).IsZero());
}

TEST(OrvaneVectorD3, HashUsesTheDoubleBits) {
    // 1.0 has 0x3FF00000 in its upper 32 bits and zeros below.
    EXPECT_EQ(D(1, 0, 0).GetHashCode(), 0x3FF00000);
    EXPECT_EQ(D(-0.0, 0, 0).GetHashCode(), D::Zero.GetHashCode());
}

TEST(OrvaneVectorD3, SlerpSharesTheSinglePrecisionForm) {
    D middle = D::Slerp(D(1, 0, 0), D(0, 0, 1), 0.5f);
    EXPECT_NEAR(middle.X, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(middle.Z, std::sqrt(0.5), 1e-12);
}

}  // namespace
}  // namespace netclient
