#pragma once
// The path search between two nodes of a started map. Every step costs the squared straight distance from the
// new node to the destination, and a queued path's priority is its last step cost times its total cost. The
// search state lives in the calling thread's scratch, so one search object serves any number of threads.

#include <memory>

#include "navigation/map/NavigationMask.h"
#include "navigation/map/OrvaneMapLayerManager.h"
#include "navigation/map/WorkNode.h"
#include "navigation/search/Path.h"
#include "navigation/search/SearchGraph.h"

namespace navigation {

class AStar {
public:
    // Searches from start to destination, both entries of graph (a started map's node array), over links to nodes on a
    // layer of mask's Masks that layers marks walkable, with height steps of at most MaxLiftAngle. No mask stands for
    // the defaults, no layer table for one without layers. Returns the path with status Complete, the last
    // expanded path with status NotFull once MaxIteration + 1 expansions are spent, or none when every path has
    // been tried. Link ids outside graph are passed over.
    std::shared_ptr<const Path> FindPath(const WorkNode& start, const WorkNode& destination,
                                         const OrvaneMapLayerManager* layers, const NavigationMask* mask,
                                         const SearchGraph& graph) const;
};

}  // namespace navigation
