#pragma once
// The settings of one path request: which layers a path may use, how steep its steps may be, the search budget
// and the optional stages of the request.

#include <cstdint>
#include <span>
#include <vector>

#include "navigation/map/LayerIdSet.h"
#include "navigation/map/PreLinerType.h"

namespace navigation {

class NavigationMask {
public:
    LayerIdSet Masks;
    // Greatest height difference between two consecutive nodes of a path.
    float MaxLiftAngle = 0.5f;
    // Expansion budget of the search.
    int MaxIteration = 10000;
    // Smooth the found path.
    bool Lianer = true;
    PreLinerType PreLiner = PreLinerType::OneLayer;
    // Leave the layer cost out of the step cost.
    bool IgnoreCost = true;
    // Neither read nor fill the path cache.
    bool IgnoreCash = false;
    // Carried with the request, not consulted.
    float EndPointAllowance = 0;

    void AddLayer(std::uint8_t id) { Masks.Add(id); }
    void AddLayer(std::span<const std::uint8_t> ids);
    void RemoveLayer(std::uint8_t id) { Masks.Remove(id); }
    void ClearLayers() { Masks.Clear(); }
    // The layer ids in the order they were added, as a new array.
    std::vector<std::uint8_t> GetLayers() const { return Masks.Ids(); }

    // Folds the layer ids, then MaxLiftAngle, MaxIteration, Lianer, PreLiner and IgnoreCost, in wrapping 32-bit
    // arithmetic; path cache keys are built on it, so the value is fixed.
    std::int32_t GetHashCode() const;
};

}  // namespace navigation
