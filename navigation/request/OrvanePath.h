#pragma once
// The answer to one path request: its outcome and the nodes to walk, from the start.

#include <vector>

#include "navigation/map/WorkNode.h"
#include "navigation/request/PathDiagnostics.h"
#include "navigation/search/Path.h"
#include "navigation/search/PathStatus.h"

namespace navigation {

struct OrvanePath {
    PathStatus Status = PathStatus::None;
    std::vector<WorkNode> Nodes;
    double TotalCost = 0;
    PathDiagnostics Diagnostics;

    // No nodes, no cost, inactive diagnostics.
    OrvanePath() = default;
    explicit OrvanePath(PathStatus status) : Status(status) {}
    // The search path's status and total cost, its nodes from the start to the last step.
    explicit OrvanePath(const Path& path);

    // The same status and nodes; the cost and the diagnostics start over.
    OrvanePath Clone() const;
};

}  // namespace navigation
