#pragma once
// Straight walks over the grid of a started navigation map, and the smoothing of found paths built on them. Walks
// only read the map, so any number of threads may use one walker at once.

#include <optional>
#include <vector>

#include "navigation/line/OrvaneLine.h"
#include "navigation/map/WorkNode.h"

namespace navigation {

class OrvaneMap;

class Bresenham {
public:
    explicit Bresenham(const OrvaneMap& map) : _map(&map) {}

    // Walks the cells of the integer line from start's cell to end's, always toward the higher major coordinate
    // (so from end's cell when that one is lower), and in each cell takes the first node in grid-index order that
    // lies strictly within heightMax of the previous pick (start.Y for the first cell) and, unless ignoreLayers,
    // is on start's layer. Full, NotFull or OutOfTheRange, with the nodes picked so far.
    OrvaneLine Line(const WorkNode& start, const WorkNode& end, bool ignoreLayers, float heightMax) const;

    // Keeps the corners of a path between which a Full line can be walked: from each kept node it aims at the last
    // node and backs off one node at a time. None when the path has fewer than 2 nodes.
    std::optional<std::vector<WorkNode>> LinerPath(const std::vector<WorkNode>& nodes, bool ignoreLayers,
                                                   float height) const;

private:
    const OrvaneMap* _map;
};

}  // namespace navigation
