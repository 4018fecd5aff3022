#pragma once
// A queue that hands out the value of the lowest priority first, values of equal priority in the order they were
// queued. Priorities are ordered by CompareCosts.

#include "navigation/search/CostOrder.h"

#include <cstdint>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace navigation {

template <class P, class V>
class PriorityQueue {
public:
    void Enqueue(P priority, V value) { heap_.push({priority, sequence_++, std::move(value)}); }

    // Takes the oldest value of the lowest priority; throws std::out_of_range on an empty queue.
    V Dequeue() {
        if (heap_.empty()) throw std::out_of_range("Dequeue on an empty priority queue");
        V value = std::move(const_cast<Entry&>(heap_.top()).value);
        heap_.pop();
        return value;
    }

    bool IsEmpty() const { return heap_.empty(); }

private:
    struct Entry {
        P priority;
        std::uint64_t sequence;
        V value;
    };

    // The heap keeps its greatest entry on top, so the entry to hand out must compare greatest.
    struct LaterFirst {
        bool operator()(const Entry& a, const Entry& b) const {
            int order = CompareCosts(a.priority, b.priority);
            if (order != 0) return order > 0;
            return a.sequence > b.sequence;
        }
    };

    std::priority_queue<Entry, std::vector<Entry>, LaterFirst> heap_;
    std::uint64_t sequence_ = 0;
};

}  // namespace navigation
