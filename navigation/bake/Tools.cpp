/*
 * Merges level patches of same-layer nodes into square nodes, then links nodes to their
 * neighbours. MergeNodes tries unmerged nodes as the corner of a growing square, asks SearchQuad
 * whether the square is filled, and records the result in Parent, Childs and size. Linked reads
 * Childs, so merging has to be finished first: it indexes a node's children under the node itself
 * and then looks up neighbours by radius.
 */
#include "navigation/bake/Tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "navigation/bake/BakeLayerTable.h"
#include "navigation/octree/PointOctree.h"

namespace navigation {
namespace {

// After the first entry come the squares of the odd sides 3 to 31, so growth ends at range 15 at
// the latest: 33 × 33 = 1089 is not listed.
constexpr std::array<std::size_t, 16> kSizes = {9999, 9,   25,  49,  81,  121, 169, 225,
                                                289,  361, 441, 529, 625, 729, 841, 961};
// A square grows at most this many times from its first 3 × 3.
constexpr int kMaxGrowth = 19;

// Both bounds are exclusive, so a threshold of 0 matches nothing, not even the node itself.
bool nearHeight(const OrvaneNode& node, float height, float threshold) {
    return height - threshold < node.Y && node.Y < height + threshold;
}

// The first node in the cell of layer and strictly within threshold of height.
OrvaneNode* firstAt(const SectorCells& cells, int indexX, int indexZ, std::uint8_t layer, float height,
                    float threshold) {
    for (std::size_t at : cells.At(indexX, indexZ)) {
        OrvaneNode& node = *cells.Nodes()[at];
        if (node.Layer == layer && nearHeight(node, height, threshold)) return &node;
    }
    return nullptr;
}

netclient::OrvaneVector3 positionOf(const OrvaneNode& node) { return {node.X, node.Y, node.Z}; }

}  // namespace

bool Tools::CheckSquare(std::size_t count) { return std::find(kSizes.begin(), kSizes.end(), count) != kSizes.end(); }

// Covers 2 × range + 1 cells each way, so range 1 needs 9 nodes. The first cell without exactly
// one match ends the search.
std::optional<std::vector<OrvaneNode*>> Tools::SearchQuad(const OrvaneNode& centre, const SectorCells& cells, int range,
                                                          float heightThreshold) {
    std::vector<std::size_t> members;
    for (int x = centre.IndexX - range; x <= centre.IndexX + range; ++x) {
        for (int z = centre.IndexZ - range; z <= centre.IndexZ + range; ++z) {
            std::size_t inCell = 0;
            for (std::size_t at : cells.At(x, z)) {
                const OrvaneNode& node = *cells.Nodes()[at];
                if (node.Parent != nullptr || node.Layer != centre.Layer) continue;
                if (!nearHeight(node, centre.Y, heightThreshold)) continue;
                members.push_back(at);
                ++inCell;
            }
            // A square is accepted only when completely filled, one node to a cell.
            if (inCell != 1) return std::nullopt;
        }
    }
    if (!CheckSquare(members.size())) return std::nullopt;
    // Cells were walked by x and then z; sorting restores list order, which MergeNodes passes on
    // to Childs.
    std::sort(members.begin(), members.end());
    std::vector<OrvaneNode*> square;
    square.reserve(members.size());
    for (std::size_t at : members) square.push_back(cells.Nodes()[at].get());
    return square;
}

// A corner at cell (10, 10) with k = 1 tests a centre at (12, 12) with range 2, the 25 cells from
// 10 to 14 each way. Growth stops at the first failure and the last filled square is kept.
void Tools::MergeNodes(const std::vector<std::shared_ptr<OrvaneNode>>& nodes, float heightThreshold) {
    const SectorCells cells(nodes);
    for (const std::shared_ptr<OrvaneNode>& corner : nodes) {
        if (corner->Parent != nullptr) continue;
        OrvaneNode* centre = nullptr;
        std::vector<OrvaneNode*> square;
        int range = 0;
        for (int k = 0; k <= kMaxGrowth; ++k) {
            OrvaneNode* candidate = firstAt(cells, corner->IndexX + k + 1, corner->IndexZ + k + 1, corner->Layer,
                                            corner->Y, heightThreshold);
            if (candidate == nullptr) break;
            std::optional<std::vector<OrvaneNode*>> grown = SearchQuad(*candidate, cells, k + 1, heightThreshold);
            if (!grown) break;
            centre = candidate;
            square = std::move(*grown);
            range = k + 1;
        }
        if (centre == nullptr) continue;
        for (OrvaneNode* member : square) {
            // The centre keeps a null Parent and stands for the square; the members' Parent stops
            // them from starting or joining another.
            if (member == centre) continue;
            member->Parent = centre;
            centre->Childs.push_back(member);
        }
        centre->size = static_cast<std::uint8_t>(2 * range + 1);
    }
}

engine::Result<> Tools::Linked(const OrvaneMap::BakeSectors& sectors, float cellSize,
                               const std::vector<OrvaneMapLayer>& layers) {
    BakeLayerTable table;
    engine::Result<> built = BakeLayerTable::Build(layers, table);
    if (!built.ok()) return built;

    const OrvaneNode* first = nullptr;
    for (const auto& sector : sectors) {
        if (!sector.empty()) {
            first = sector.front().get();
            break;
        }
    }
    if (first == nullptr) return engine::Result<>::success();

    PointOctree<OrvaneNode*> octree(10, positionOf(*first), 5);
    for (const auto& sector : sectors) {
        for (const std::shared_ptr<OrvaneNode>& node : sector) {
            if (node->Layer == 0) continue;
            bool added = octree.Add(node.get(), positionOf(*node));
            // A child's position leads to the merged node, so a neighbour at the square's edge
            // finds it even when the centre is out of reach.
            for (const OrvaneNode* child : node->Childs) added = added && octree.Add(node.get(), positionOf(*child));
            if (!added) {
                return engine::Result<>::failure("node " + std::to_string(node->Id) +
                                                 " lies at a position that cannot be indexed");
            }
        }
    }

    // With cellSize 1 and equal heights, a diagonal neighbour at 1.41 is within reach and a node
    // two cells away is not.
    const float radius = cellSize * 1.7f;
    std::vector<std::uint32_t> linked;
    for (const auto& sector : sectors) {
        for (const std::shared_ptr<OrvaneNode>& node : sector) {
            if (node->Layer == 0) continue;
            const float height = table.LinkHeight(node->Layer);
            linked.clear();
            auto linkNear = [&](const OrvaneNode& around) {
                for (const auto& [other, sqrDistance] : octree.GetNearby(positionOf(around), radius)) {
                    if (other == node.get()) continue;
                    // A merged node can turn up once for each of its positions. Comparing by Id
                    // keeps one link, so Ids must be unique across the sectors by now.
                    if (std::find(linked.begin(), linked.end(), other->Id) != linked.end()) continue;
                    // Only this node's own limit counts, so a link can be one-way: at a difference
                    // of 0.8, a node with limit 1 links to one with limit 0.5 but not the reverse.
                    if (!(std::fabs(node->Y - other->Y) < height)) continue;
                    node->Links.Add(other);
                    linked.push_back(other->Id);
                }
            };
            linkNear(*node);
            for (const OrvaneNode* child : node->Childs) linkNear(*child);
        }
    }
    return engine::Result<>::success();
}

}  // namespace navigation
