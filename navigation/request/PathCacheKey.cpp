/*
 * Reduces a request to its two squares and its mask settings, then folds them into 32 bits.
 */
#include "navigation/request/PathCacheKey.h"

namespace navigation {
namespace {

std::uint32_t squareKey(const WorkNode& node) { return node.Parent != 0 ? node.Parent : node.Id; }

}  // namespace

PathCacheKey::PathCacheKey(const NavigationMask& mask, const WorkNode& start, const WorkNode& end)
    : startKey_(squareKey(start)),
      endKey_(squareKey(end)),
      _layers(mask.Masks.Ids()),
      maxLiftAngle_(mask.MaxLiftAngle),
      maxIteration_(mask.MaxIteration),
      lianer_(mask.Lianer),
      preLiner_(mask.PreLiner),
      _ignoreCost(mask.IgnoreCost) {
    auto maskHash = static_cast<std::uint32_t>(mask.GetHashCode());
    // With mask hash 1, start 2 and end 3: 397 ^ 2 = 399, 399 * 397 = 158403, 158403 ^ 3 = 158400.
    hash_ = ((maskHash * 397u) ^ startKey_) * 397u ^ endKey_;
}

}  // namespace navigation
