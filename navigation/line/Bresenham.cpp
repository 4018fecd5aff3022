/*
 * Walks an integer line over the map's grid cells and uses that walk to thin out a path. Line
 * picks one node per cell and stops at the first cell that gives none; LinerPath calls it on pairs
 * of path nodes and looks only at whether the status is Full. Both only read the map.
 */
#include "navigation/line/Bresenham.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "navigation/map/OrvaneMap.h"

namespace navigation {

OrvaneLine Bresenham::Line(const WorkNode& start, const WorkNode& end, bool ignoreLayers, float heightMax) const {
    int x0 = start.IndexX;
    int z0 = start.IndexZ;
    int x1 = end.IndexX;
    int z1 = end.IndexZ;
    bool steep = std::abs(z1 - z0) > std::abs(x1 - x0);
    // (a, b) are the major and minor coordinates.
    int a0 = steep ? z0 : x0;
    int b0 = steep ? x0 : z0;
    int a1 = steep ? z1 : x1;
    int b1 = steep ? x1 : z1;
    // Walking upward lets one loop serve both directions; after a swap Nodes runs from end's cell
    // to start's.
    if (a0 > a1) {
        std::swap(a0, a1);
        std::swap(b0, b1);
    }
    int d = a1 - a0;
    int e = std::abs(b1 - b0);
    // With d 5, e 2 and b rising from 0, error starts at 2 and the walked b values are 0, 0, 1, 1,
    // 2, 2.
    int error = d / 2;
    int step = b0 < b1 ? 1 : -1;
    int b = b0;
    float reference = start.Y;

    const std::vector<WorkNode>& nodes = _map->NodesArray();
    OrvaneLine line;
    for (int a = a0; a <= a1; ++a) {
        auto indexX = static_cast<std::uint16_t>(steep ? b : a);
        auto indexZ = static_cast<std::uint16_t>(steep ? a : b);
        const std::vector<std::uint32_t>* cell = _map->WorkerIndexMapping().Find(indexX, indexZ);
        if (cell == nullptr) {
            line.Status = OrvaneLine::LineStatus::OutOfTheRange;
            return line;
        }
        const WorkNode* picked = nullptr;
        for (std::uint32_t id : *cell) {
            const WorkNode& candidate = nodes[id];
            // A record stored without links has an empty entry: it is no node to walk on.
            if (candidate.Id == 0) continue;
            // The negated comparison also rejects a NaN height.
            if (!(std::fabs(candidate.Y - reference) < heightMax)) continue;
            if (!ignoreLayers && candidate.Layer != start.Layer) continue;
            picked = &candidate;
            break;
        }
        if (picked == nullptr) {
            line.Status = OrvaneLine::LineStatus::NotFull;
            return line;
        }
        line.Nodes.push_back(*picked);
        // Comparing with the last pick lets the walk follow a slope: with heightMax 0.5, steps of
        // 0.4 pass however far they add up.
        reference = picked->Y;
        error -= e;
        if (error < 0) {
            b += step;
            error += d;
        }
    }
    line.Status = OrvaneLine::LineStatus::Full;
    return line;
}

std::optional<std::vector<WorkNode>> Bresenham::LinerPath(const std::vector<WorkNode>& nodes, bool ignoreLayers,
                                                          float height) const {
    const std::size_t n = nodes.size();
    if (n < 2) return std::nullopt;
    const std::size_t last = n - 1;
    std::vector<WorkNode> result;
    bool endsWithLast = false;
    std::size_t i = 0;
    std::size_t j = last;
    while (true) {
        bool accepted = false;
        while (i < j) {
            if (Line(nodes[i], nodes[j], ignoreLayers, height).Status == OrvaneLine::LineStatus::Full) {
                result.push_back(nodes[i]);
                result.push_back(nodes[j]);
                endsWithLast = j == last;
                // In a path of 6 nodes, if the line from 0 to 3 is the longest full one, 0 and 3
                // are kept and the search goes on from 4.
                i = j + 1;
                j = last;
                accepted = true;
                break;
            }
            --j;
        }
        if (accepted) continue;
        // j is still last only when i has reached or passed it, so no node is left to start from.
        if (j == last) break;
        // Not even the next node could be reached in a line, so this one is kept alone.
        result.push_back(nodes[i]);
        endsWithLast = false;
        ++i;
        j = last;
    }
    if (!endsWithLast) result.push_back(nodes[last]);
    return result;
}

}  // namespace navigation
