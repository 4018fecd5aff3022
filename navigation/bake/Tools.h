#pragma once
// The bake's grouping and linking of nodes: nodes of a sector gather into merge squares, odd-sided squares of
// level nodes under one parent node, and every node is linked to the nodes near it that it can step to.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Result.h"
#include "navigation/bake/SectorCells.h"
#include "navigation/map/OrvaneMap.h"
#include "navigation/map/OrvaneMapLayer.h"
#include "navigation/map/OrvaneNode.h"

namespace navigation {

class Tools {
public:
    // Groups one sector's nodes, in list order, into merge squares: from a parentless node N as the corner, a
    // square grows one cell diagonally at a time, centred on the node of N's layer and near N's height at the
    // square's centre cell, while it stays completely filled, up to side 31. The nodes of the largest square
    // get its centre as Parent, the centre lists them in Childs and takes its side as size. Children stay in
    // the list.
    static void MergeNodes(const std::vector<std::shared_ptr<OrvaneNode>>& nodes, float heightThreshold);

    // The nodes of the square of cells within range of centre's cell that are of centre's layer, strictly
    // within heightThreshold of its height and without parent, in list order; none unless every cell of the
    // square holds exactly one such node and their count is a merge count.
    static std::optional<std::vector<OrvaneNode*>> SearchQuad(const OrvaneNode& centre, const SectorCells& cells,
                                                              int range, float heightThreshold);

    // True when a merge square may hold count nodes: 9999, or the square of an odd side from 3 to 31.
    static bool CheckSquare(std::size_t count);

    // Links every node of a layer other than 0 to each node of such a layer within cellSize × 1.7 of it or of
    // one of its children whose height differs by less than the node's layer's HeightWalkable (0.5 for a
    // layer the table lacks); a merge parent is found at its own position and at each child's. Links go one
    // way. Fails, linking nothing, on a repeated layer id or an id 0 in layers, or a node position that
    // cannot be indexed.
    static engine::Result<> Linked(const OrvaneMap::BakeSectors& sectors, float cellSize,
                                   const std::vector<OrvaneMapLayer>& layers);
};

}  // namespace navigation
