/*
 * Groups list positions by cell in a hash map. The node list is kept by reference, so it must
 * outlive this object and keep its order.
 */
#include "navigation/bake/SectorCells.h"

namespace navigation {
namespace {

std::uint32_t key(int indexX, int indexZ) {
    return static_cast<std::uint32_t>(indexX) << 16 | static_cast<std::uint32_t>(indexZ);
}

// Keys outside this range would collide: (0, 65536) packs to the same key as (1, 0).
bool inGrid(int index) { return index >= 0 && index <= 0xFFFF; }

}  // namespace

SectorCells::SectorCells(const std::vector<std::shared_ptr<OrvaneNode>>& nodes) : nodes_(nodes) {
    for (std::size_t i = 0; i < nodes.size(); ++i) cells_[key(nodes[i]->IndexX, nodes[i]->IndexZ)].push_back(i);
}

const std::vector<std::size_t>& SectorCells::At(int indexX, int indexZ) const {
    static const std::vector<std::size_t> none;
    if (!inGrid(indexX) || !inGrid(indexZ)) return none;
    auto it = cells_.find(key(indexX, indexZ));
    return it == cells_.end() ? none : it->second;
}

}  // namespace navigation
