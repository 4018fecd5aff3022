#include "navigation/map/NavigationMask.h"

#include <bit>
#include <cmath>

namespace navigation {
namespace {

// The float's bit pattern, with both zeros giving 0 and every NaN the pattern of positive infinity.
std::uint32_t floatHash(float value) {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return 0x7F800000u;
    return std::bit_cast<std::uint32_t>(value);
}

// One step h * 397 XOR v, wrapping.
std::uint32_t fold(std::uint32_t h, std::uint32_t v) { return (h * 397u) ^ v; }

}  // namespace

void NavigationMask::AddLayer(std::span<const std::uint8_t> ids) {
    for (std::uint8_t id : ids) Masks.Add(id);
}

std::int32_t NavigationMask::GetHashCode() const {
    std::uint32_t h = 0;
    for (std::uint8_t id : Masks.Ids()) h = h * 31u + id;
    h = fold(h, floatHash(MaxLiftAngle));
    h = fold(h, static_cast<std::uint32_t>(MaxIteration));
    h = fold(h, Lianer ? 1u : 0u);
    h = fold(h, static_cast<std::uint32_t>(PreLiner));
    h = fold(h, IgnoreCost ? 1u : 0u);
    return static_cast<std::int32_t>(h);
}

}  // namespace navigation
