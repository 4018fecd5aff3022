#pragma once
// The bake-time form of a navigation node. Nodes of one bake refer to each other by pointer; whoever holds the
// bake's nodes keeps them alive while they are linked.

#include <cstdint>
#include <vector>

#include "navigation/map/NodeLinkBag.h"
#include "navigation/map/OrvaneNodeBase.h"

namespace navigation {

class OrvaneNode : public OrvaneNodeBase {
public:
    // From 1; the node's index in the node array of a started map.
    std::uint32_t Id = 0;
    // The centre of the merge square this node belongs to, or none.
    OrvaneNode* Parent = nullptr;
    std::vector<OrvaneNode*> Childs;
    NodeLinkBag Links;
    // The side of its merge square.
    std::uint8_t size = 1;

    // A node on layer 0 is not walkable.
    bool IsWalkable() const { return Layer != 0; }
};

}  // namespace navigation
