#pragma once
// The total order of path costs: NaN before every number and equal to itself, both zeros equal. Ordered
// containers keyed on costs stay well-formed even when a cost is NaN.

#include <bit>
#include <cmath>
#include <cstdint>

namespace navigation {

// -1, 0 or 1 as a orders before, with or after b.
inline int CompareCosts(double a, double b) {
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
    if (a < b) return -1;
    return a > b ? 1 : 0;
}

// The same order as one unsigned number, so a hot queue compares integers: CostKey(a) < CostKey(b) exactly when
// CompareCosts(a, b) < 0, and the keys are equal exactly when the costs compare equal.
inline std::uint64_t CostKey(double cost) {
    if (std::isnan(cost)) return 0;
    if (cost == 0) cost = 0;  // -0 as +0
    const auto bits = std::bit_cast<std::uint64_t>(cost);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    // Negative numbers order backwards in their bits, so they are flipped whole; positive ones go above them all.
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

}  // namespace navigation
