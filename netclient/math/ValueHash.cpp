/*
 * Hashes floating-point values by their bits, after merging values that must hash alike.
 */
#include "netclient/math/ValueHash.h"

#include <bit>
#include <cmath>
#include <limits>

namespace netclient {

std::int32_t floatHash(float value) {
    // -0.0 equals 0.0 but has its sign bit set, so it must return before the bits are read.
    if (value == 0.0f) return 0;
    // NaN has many bit patterns; one stands for all.
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    return std::bit_cast<std::int32_t>(value);
}

std::int32_t doubleHash(double value) {
    if (value == 0.0) return 0;
    if (std::isnan(value)) value = std::numeric_limits<double>::quiet_NaN();
    auto bits = std::bit_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace netclient
