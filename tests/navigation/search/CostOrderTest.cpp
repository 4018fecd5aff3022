#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/CostOrder.h"

namespace navigation {
namespace {

// The integer key orders every pair of costs as the comparison does, including NaNs of either sign, both zeros,
// the infinities and the smallest numbers either side of zero.
TEST(CostKey, OrdersEveryPairAsCompareCosts) {
    using Limits = std::numeric_limits<double>;
    const std::vector<double> costs = {Limits::quiet_NaN(),
                                       -Limits::quiet_NaN(),
                                       -Limits::infinity(),
                                       -Limits::max(),
                                       -1.5,
                                       -1,
                                       -Limits::min(),
                                       -Limits::denorm_min(),
                                       -0.0,
                                       0.0,
                                       Limits::denorm_min(),
                                       Limits::min(),
                                       1,
                                       1.0000000000000002,
                                       1.5,
                                       Limits::max(),
                                       Limits::infinity()};
    for (double a : costs) {
        for (double b : costs) {
            const std::uint64_t ka = CostKey(a);
            const std::uint64_t kb = CostKey(b);
            const int byKey = ka < kb ? -1 : (ka > kb ? 1 : 0);
            EXPECT_EQ(byKey, CompareCosts(a, b)) << a << " against " << b;
        }
    }
}

}  // namespace
}  // namespace navigation
