#pragma once
// Casts the rays of one bake sector: one straight down per cell, over the height of the baked box, and walks each
// column's hits into nodes.

#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "navigation/map/OrvaneNode.h"

namespace navigation {

class OrvaneMapBaker;

class OrvaneMapBakerCore {
public:
    // Appends the nodes of the sector at position (its lowest corner) of size range, in column order: cells of
    // cellSize, as many as fit whole in range (none when less than one along X), cell (i, j) at grid index
    // (segX × columns + i, segZ × rows + j). Rays hit every collider of the baker's scene on the default ray
    // layers, triggers as the physics settings say; layers come from the baker's assignments and its map's
    // table. Fails on a layer table with a repeated id or an id 0, or a hit whose layer the table lacks.
    engine::Result<> RayCastZone(const engine::Vector3& position, const engine::Vector3& range, float cellSize,
                                 float heightMin, const OrvaneMapBaker& baker, int segX, int segZ,
                                 std::vector<std::shared_ptr<OrvaneNode>>& nodes) const;
};

}  // namespace navigation
