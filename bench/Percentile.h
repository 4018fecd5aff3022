#pragma once
// The sample at a fraction of the sorted samples (0.5 the median, 0.99 the 99th percentile); 0 for no samples.
// Reorders the samples.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline double percentile(std::vector<double>& samples, double fraction) {
    if (samples.empty()) return 0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return samples[rank];
}

}  // namespace bench
