#pragma once
// Answers one path request on a started map: finds the nodes nearest to its start and end, settles the trivial
// and special cases (too close, an end on a forbidden layer, a straight line), looks in the path cache, searches
// and smooths. Only reads the map, so every worker of a map may solve at once.

#include <optional>

#include "navigation/map/NavigationMask.h"
#include "navigation/map/WorkNode.h"
#include "navigation/request/MapTask.h"
#include "navigation/request/OrvanePath.h"
#include "navigation/request/PathCache.h"

namespace navigation {

class OrvaneMap;

class RequestSolver {
public:
    RequestSolver(const OrvaneMap& map, PathCache& cache) : _map(map), cache_(cache) {}

    // The answer to the task; every outcome, failures included, is an answer with its status. Steps the task's
    // diagnostics; answers of the search, of a straight line and of an impossible search carry them.
    OrvanePath Solve(MapTask& task) const;

private:
    // The node on an allowed layer nearest the end along the grid line toward the start; none when there is none.
    std::optional<WorkNode> ReplacementEnd(const WorkNode& end, const WorkNode& start,
                                           const NavigationMask& mask) const;
    // True when the pre-check of the mask finds a clear straight grid line from start to end.
    bool StraightLine(const WorkNode& start, const WorkNode& end, const NavigationMask& mask) const;

    const OrvaneMap& _map;
    PathCache& cache_;
};

}  // namespace navigation
