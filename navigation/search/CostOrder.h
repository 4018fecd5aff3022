#pragma once
// The total order of path costs: NaN before every number and equal to itself, both zeros equal. Ordered
// containers keyed on costs stay well-formed even when a cost is NaN.

#include <cmath>

namespace navigation {

// -1, 0 or 1 as a orders before, with or after b.
inline int CompareCosts(double a, double b) {
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
    if (a < b) return -1;
    return a > b ? 1 : 0;
}

}  // namespace navigation
