/*
 * Flattens a search result, a chain linked from its last step back to its first, into a node list
 * in walking order.
 */
#include "navigation/request/OrvanePath.h"

#include <algorithm>

namespace navigation {

OrvanePath::OrvanePath(const Path& path) : Status(path.Status), TotalCost(path.TotalCost) {
    for (const Path* step = &path; step != nullptr; step = step->PreviousSteps.get()) Nodes.push_back(step->LastStep);
    std::reverse(Nodes.begin(), Nodes.end());
}

OrvanePath OrvanePath::Clone() const {
    OrvanePath copy(Status);
    copy.Nodes = Nodes;
    return copy;
}

}  // namespace navigation
