#pragma once
// The working state of path searches on one thread, kept from search to search. Per node an 8-byte mark says
// whether this search queued or closed it, and the upper half of the cost key it was queued with, so a visit
// touches one small record. A
// new search clears the marks by taking the next stamp instead of filling an array the size of the graph; the step
// list and open list keep the capacity they grew to.

#include <cstdint>
#include <vector>

#include "navigation/search/OpenList.h"

namespace navigation {

class alignas(64) SearchScratch {
public:
    // One queued partial path: the total cost, its last node's slot in the graph (kNone for a start the graph
    // does not hold) and the step it extends (kNone for the start).
    struct Step {
        double totalCost;
        std::uint32_t node;
        std::uint32_t previous;
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The calling thread's scratch, readied for a search over a graph of `nodes` slots: no node closed or queued,
    // steps and open list empty.
    static SearchScratch& ForSearch(std::size_t nodes);

    // Slots outside the graph are never closed.
    bool IsClosed(std::uint32_t id) const { return id < nodes_ && marks_[id].stamp == closed_; }
    void Close(std::uint32_t id) {
        if (id < nodes_) marks_[id].stamp = closed_;
    }
    // Whether a slot of the graph is queued in this search with a key surely lower than `key`; closed nodes are
    // not. Only the keys' upper halves are kept, so keys that share them are not told apart: the caller then queues
    // the node again, which costs a little but never changes a result.
    bool IsQueuedLower(std::uint32_t id, std::uint64_t key) const {
        return marks_[id].stamp == queued_ && marks_[id].keyHigh < (key >> 32);
    }
    // Marks a slot queued with `key`, which IsQueuedLower found not surely higher than the key it was queued with.
    void SetQueued(std::uint32_t id, std::uint64_t key) {
        marks_[id] = {static_cast<std::uint32_t>(key >> 32), queued_};
    }
    void Prefetch(std::uint32_t id) const { __builtin_prefetch(&marks_[id]); }

    std::vector<Step> Steps;
    OpenList Open;
    std::vector<std::uint32_t> StartLinks;  // the start's links, within the graph

private:
    void Begin(std::size_t nodes);

    struct Mark {
        std::uint32_t keyHigh = 0;  // the upper half of the lowest cost key the node is queued with, when queued_
        std::uint32_t stamp = 0;    // queued_ or closed_ of the search that last touched the node
    };

    std::vector<Mark> marks_;   // one 8-byte record per slot
    std::size_t nodes_ = 0;     // the graph of the current search
    std::uint32_t queued_ = 0;  // this search's stamp times two
    std::uint32_t closed_ = 1;  // and plus one
};

}  // namespace navigation
