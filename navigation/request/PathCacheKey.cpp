/*
 * Reduces a request to the values a cached path depends on, so requests between the same two
 * squares under equal settings share an entry.
 */
#include "navigation/request/PathCacheKey.h"

namespace navigation {
namespace {

std::uint32_t squareKey(const WorkNode& node) { return node.Parent != 0 ? node.Parent : node.Id; }

}  // namespace

PathCacheKey::PathCacheKey(const NavigationMask& mask, const WorkNode& start, const WorkNode& end)
    : _startKey(squareKey(start)),
      _endKey(squareKey(end)),
      _layers(mask.Masks.Ids()),
      _maxLiftAngle(mask.MaxLiftAngle),
      _maxIteration(mask.MaxIteration),
      _lianer(mask.Lianer),
      _preLiner(mask.PreLiner),
      _ignoreCost(mask.IgnoreCost) {
    auto maskHash = static_cast<std::uint32_t>(mask.GetHashCode());
    // With mask hash 1, start 2 and end 3: 397 ^ 2 = 399, 399 * 397 = 158403, and 158403 ^ 3 =
    // 158400.
    _hash = ((maskHash * 397u) ^ _startKey) * 397u ^ _endKey;
}

}  // namespace navigation
