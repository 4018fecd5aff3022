#pragma once
// The search's queue of partial paths: the step of the lowest cost key (CostKey) first, of equal keys the step
// numbered first. The search numbers its steps in the order it queues them, so equal priorities leave in the order
// they came. A binary heap whose entries compare as one 128-bit number (key, then step, then the step's node, which
// a taker needs at once), so choosing a child takes no jump the processor has to guess.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace navigation {

class OpenList {
public:
    // A queued step and the node it ends on.
    struct Taken {
        std::uint32_t step;
        std::uint32_t node;
    };

    void Push(std::uint64_t key, std::uint32_t step, std::uint32_t node) {
        const Order entry = (Order{key} << 64) | (Order{step} << 32) | node;
        heap_.push_back(entry);
        Rise(heap_.size() - 1, entry);
    }
    // Takes the next step off; the list must not be empty.
    Taken Pop() {
        const Taken taken{static_cast<std::uint32_t>(heap_.front() >> 32), static_cast<std::uint32_t>(heap_.front())};
        const Order last = heap_.back();
        heap_.pop_back();
        const std::size_t size = heap_.size();
        if (size == 0) return taken;
        // The hole at the top sinks along the lesser children to the bottom, then the last entry rises from there:
        // it most often belongs near the bottom, so this compares less than stopping on the way down.
        std::size_t hole = 0;
        std::size_t child = 1;
        while (child + 1 < size) {
            child += heap_[child + 1] < heap_[child] ? 1 : 0;
            heap_[hole] = heap_[child];
            hole = child;
            child = 2 * hole + 1;
        }
        if (child < size) {
            heap_[hole] = heap_[child];
            hole = child;
        }
        Rise(hole, last);
        return taken;
    }
    bool IsEmpty() const { return heap_.empty(); }
    // Empties the list, keeping its storage.
    void Clear() { heap_.clear(); }

private:
    __extension__ using Order = unsigned __int128;

    // Puts entry into the hole, or higher up while its parent orders after it.
    void Rise(std::size_t hole, Order entry) {
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (heap_[parent] <= entry) break;
            heap_[hole] = heap_[parent];
            hole = parent;
        }
        heap_[hole] = entry;
    }

    std::vector<Order> heap_;
};

}  // namespace navigation
