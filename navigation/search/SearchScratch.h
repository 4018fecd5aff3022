#pragma once
// The working state of path searches on one thread, kept from search to search: per-node marks that a new search
// clears by taking the next stamp instead of filling arrays the size of the graph, and the step list and queue with
// the capacity they grew to.

#include <cstdint>
#include <vector>

#include "navigation/map/WorkNode.h"
#include "navigation/search/PriorityQueue.h"

namespace navigation {

class SearchScratch {
public:
    // One queued partial path: its last node, the queued path it extends (kNone for the start) and its total cost.
    struct Step {
        const WorkNode* node;
        std::size_t previous;
        double totalCost;
    };
    static constexpr std::size_t kNone = SIZE_MAX;

    // The calling thread's scratch, readied for a search over a graph of `nodes` entries: no node closed or queued,
    // steps and queue empty.
    static SearchScratch& ForSearch(std::size_t nodes);

    // Ids outside the graph are never closed.
    bool IsClosed(std::uint32_t id) const { return id < nodes_ && marks_[id].closed == stamp_; }
    void Close(std::uint32_t id) {
        if (id < nodes_) marks_[id].closed = stamp_;
    }
    // Whether the node (an index into the graph) is queued in this search, and with which (lowest) priority.
    bool IsQueued(std::uint32_t id, double& priority) const {
        if (marks_[id].queued != stamp_) return false;
        priority = marks_[id].priority;
        return true;
    }
    void SetQueued(std::uint32_t id, double priority) { marks_[id] = {marks_[id].closed, stamp_, priority}; }
    void Prefetch(std::uint32_t id) const { __builtin_prefetch(&marks_[id]); }

    std::vector<Step> Steps;
    PriorityQueue<double, std::size_t> Queue;
    std::vector<std::uint32_t> Seen;  // ids taken in one expansion

private:
    struct Mark {
        std::uint32_t closed = 0;  // the stamp of the search that closed the node
        std::uint32_t queued = 0;  // the stamp of the search that queued it, with this priority
        double priority = 0;
    };

    void Begin(std::size_t nodes);

    std::vector<Mark> marks_;  // as long as the largest graph searched on this thread
    std::size_t nodes_ = 0;    // the graph of the current search
    std::uint32_t stamp_ = 0;
};

}  // namespace navigation
