#pragma once
// The result of a straight walk over the grid: the node picked in each walked cell, in walk order.

#include <vector>

#include "navigation/map/WorkNode.h"

namespace navigation {

struct OrvaneLine {
    enum class LineStatus : int {
        // No walk was made; Nodes is empty.
        NotValid = 0,
        // Every cell of the line gave a node.
        Full = 1,
        // A cell had no node that continues the walk; the walk stopped there.
        NotFull = 2,
        // A cell is not in the grid index; the walk stopped there.
        OutOfTheRange = 3,
    };

    std::vector<WorkNode> Nodes;
    LineStatus Status = LineStatus::NotValid;
};

}  // namespace navigation
