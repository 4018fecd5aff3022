#pragma once
// What a cached path answers: the merge squares (or nodes) of its start and end and every mask setting that shapes
// the path. Its 32-bit hash is the classic path key; different requests can share that hash, so equality compares
// the whole key and a path is never handed to a request it does not answer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "navigation/map/NavigationMask.h"
#include "navigation/map/PreLinerType.h"
#include "navigation/map/WorkNode.h"

namespace navigation {

class PathCacheKey {
public:
    // Start and end stand for their merge square: a node's parent id when it has one, else its own id.
    PathCacheKey(const NavigationMask& mask, const WorkNode& start, const WorkNode& end);

    // ((mask hash × 397) XOR start key) × 397 XOR end key, wrapping.
    std::uint32_t Hash() const { return hash_; }

    bool operator==(const PathCacheKey&) const = default;

private:
    std::uint32_t hash_;
    std::uint32_t startKey_;
    std::uint32_t endKey_;
    // Mask settings, layers in their hash order so that equal keys always hash alike.
    std::vector<std::uint8_t> _layers;
    float maxLiftAngle_;
    int maxIteration_;
    bool lianer_;
    PreLinerType preLiner_;
    bool _ignoreCost;
};

struct PathCacheKeyHash {
    std::size_t operator()(const PathCacheKey& key) const { return key.Hash(); }
};

}  // namespace navigation
