#pragma once
// The nodes of one bake sector by grid cell, each cell's in list order, so that merging looks up cells instead of
// scanning the sector.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "navigation/map/OrvaneNode.h"

namespace navigation {

class SectorCells {
public:
    explicit SectorCells(const std::vector<std::shared_ptr<OrvaneNode>>& nodes);

    const std::vector<std::shared_ptr<OrvaneNode>>& Nodes() const { return nodes_; }
    // The list positions of the nodes in a cell, in list order; empty for a cell outside the 16-bit grid.
    const std::vector<std::size_t>& At(int indexX, int indexZ) const;

private:
    const std::vector<std::shared_ptr<OrvaneNode>>& nodes_;
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> cells_;
};

}  // namespace navigation
