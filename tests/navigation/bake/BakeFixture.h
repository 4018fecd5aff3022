#pragma once
// Bake-time nodes for the bake tests, laid on a grid of cells of side 1.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "navigation/map/OrvaneNode.h"

namespace navigation::testing {

using BakeNodes = std::vector<std::shared_ptr<OrvaneNode>>;

inline std::shared_ptr<OrvaneNode> bakeNode(int indexX, int indexZ, float y = 0, std::uint8_t layer = 1) {
    auto node = std::make_shared<OrvaneNode>();
    node->IndexX = static_cast<std::uint16_t>(indexX);
    node->IndexZ = static_cast<std::uint16_t>(indexZ);
    node->X = static_cast<float>(indexX);
    node->Y = y;
    node->Z = static_cast<float>(indexZ);
    node->Layer = layer;
    return node;
}

// A sector drawn as rows (row r at IndexZ r), listed the way a bake lists them: column by column (x outer), each
// column from z 0. A digit is a node of that layer at height 0; '.' is no node. Ids run from 1 in list order.
inline BakeNodes drawnSector(const std::vector<std::string>& rows) {
    BakeNodes nodes;
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t z = 0; z < rows.size(); ++z) {
            if (x >= rows[z].size() || rows[z][x] == '.') continue;
            nodes.push_back(
                bakeNode(static_cast<int>(x), static_cast<int>(z), 0, static_cast<std::uint8_t>(rows[z][x] - '0')));
            nodes.back()->Id = static_cast<std::uint32_t>(nodes.size());
        }
    }
    return nodes;
}

// The node of the list in a cell; nullptr when there is none.
inline OrvaneNode* nodeAt(const BakeNodes& nodes, int indexX, int indexZ) {
    for (const auto& node : nodes) {
        if (node->IndexX == indexX && node->IndexZ == indexZ) return node.get();
    }
    return nullptr;
}

}  // namespace navigation::testing
