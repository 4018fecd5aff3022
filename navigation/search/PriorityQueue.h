#pragma once
// A queue that hands out the value of the lowest priority first, values of equal priority in the order they were
// queued. Priorities are ordered by CompareCosts.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "navigation/search/CostOrder.h"

namespace navigation {

template <class P, class V>
class PriorityQueue {
public:
    void Enqueue(P priority, V value) {
        heap_.push_back({priority, sequence_++, std::move(value)});
        std::push_heap(heap_.begin(), heap_.end(), LaterFirst{});
    }

    // Takes the oldest value of the lowest priority; throws std::out_of_range on an empty queue.
    V Dequeue() {
        if (heap_.empty()) throw std::out_of_range("Dequeue on an empty priority queue");
        std::pop_heap(heap_.begin(), heap_.end(), LaterFirst{});
        V value = std::move(heap_.back().value);
        heap_.pop_back();
        return value;
    }

    bool IsEmpty() const { return heap_.empty(); }
    // Empties the queue, keeping its storage for the next use.
    void Clear() {
        heap_.clear();
        sequence_ = 0;
    }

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

    std::vector<Entry> heap_;
    std::uint64_t sequence_ = 0;
};

}  // namespace navigation
