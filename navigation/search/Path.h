#pragma once
// A partial path of the search as an immutable linked list: each path is its last step plus the path it extends,
// so paths that grew from one another share their common start. Paths live in shared pointers.

#include <memory>
#include <vector>

#include "navigation/map/WorkNode.h"
#include "navigation/search/PathStatus.h"

namespace navigation {

class Path : public std::enable_shared_from_this<Path> {
public:
    PathStatus Status = PathStatus::None;
    WorkNode LastStep;
    std::shared_ptr<const Path> PreviousSteps;
    double TotalCost = 0;

    // A path of one node when previousSteps is none.
    explicit Path(const WorkNode& lastStep, std::shared_ptr<const Path> previousSteps = nullptr, double totalCost = 0)
        : LastStep(lastStep), PreviousSteps(std::move(previousSteps)), TotalCost(totalCost) {}

    // A new path one step longer, costing stepCost more; this path must be held by a shared pointer.
    std::shared_ptr<Path> AddStep(const WorkNode& step, double stepCost) const {
        return std::make_shared<Path>(step, shared_from_this(), TotalCost + stepCost);
    }

    // The nodes of the path as a new list, the last node first and the start last.
    std::vector<WorkNode> GetList() const {
        std::vector<WorkNode> nodes;
        for (const Path* path = this; path != nullptr; path = path->PreviousSteps.get())
            nodes.push_back(path->LastStep);
        return nodes;
    }

    // -1, 0 or 1 as this path costs less than, as much as or more than other.
    int CompareTo(const Path& other) const;
};

}  // namespace navigation
