#pragma once
// The search's queue of partial paths: the step of the lowest cost key (CostKey) first, of equal keys the step
// numbered first. The search numbers its steps in the order it queues them, so equal priorities leave in the order
// they came. A heap whose entries compare as one 128-bit number (key, then step, then the step's node, which a
// taker needs at once), so choosing a child takes no jump the processor has to guess. Each entry has four children
// that share one cache line: half the levels of a binary heap, and a taking sinks through half as many dependent
// loads, which is what a large map's longer frontier costs.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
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
        const std::size_t hole = kTop + size_++;
        if (hole == heap_.size()) heap_.resize(hole + kChildren, kNoEntry);
        Rise(hole, entry);
    }
    // Takes the next step off; the list must not be empty.
    Taken Pop() {
        const Order top = heap_[kTop];
        const Taken taken{static_cast<std::uint32_t>(top >> 32), static_cast<std::uint32_t>(top)};
        const std::size_t end = kTop + --size_;
        const Order last = heap_[end];
        heap_[end] = kNoEntry;
        if (end == kTop) return taken;
        // The hole at the top sinks along the least children to the bottom, then the last entry rises from there:
        // it most often belongs near the bottom, so this compares less than stopping on the way down.
        std::size_t hole = kTop;
        std::size_t child = FirstChild(hole);
        while (child < end) {
            const std::size_t left = child + (heap_[child + 1] < heap_[child] ? 1 : 0);
            const std::size_t right = child + 2 + (heap_[child + 3] < heap_[child + 2] ? 1 : 0);
            const std::size_t least = heap_[right] < heap_[left] ? right : left;
            heap_[hole] = heap_[least];
            hole = least;
            child = FirstChild(hole);
        }
        Rise(hole, last);
        return taken;
    }
    bool IsEmpty() const { return size_ == 0; }
    // Empties the list, keeping its storage.
    void Clear() {
        std::fill_n(heap_.begin() + kTop, size_, kNoEntry);
        size_ = 0;
    }

private:
    __extension__ using Order = unsigned __int128;
    static constexpr std::size_t kChildren = 4;
    // The top sits in the first line's last entry, so every set of four children fills a line of its own.
    static constexpr std::size_t kTop = kChildren - 1;
    // Fills the places after the last entry, so every set of children compares whole: it orders after any entry,
    // and an entry equal to it still wins, as it comes first in its set.
    static constexpr Order kNoEntry = ~Order{0};
    static constexpr std::size_t kLine = kChildren * sizeof(Order);
    // Storage starting on a cache line.
    template <class T>
    struct LineAligned {
        using value_type = T;
        LineAligned() = default;
        template <class U>
        LineAligned(const LineAligned<U>&) {}
        T* allocate(std::size_t count) {
            return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{kLine}));
        }
        void deallocate(T* at, std::size_t) { ::operator delete (at, std::align_val_t{kLine}); }
        bool operator==(const LineAligned&) const = default;
    };

    static std::size_t FirstChild(std::size_t at) { return kChildren * (at - kTop + 1); }
    static std::size_t Parent(std::size_t at) { return at / kChildren + kTop - 1; }

    // Puts entry into the hole, or higher up while its parent orders after it.
    void Rise(std::size_t hole, Order entry) {
        while (hole > kTop) {
            const std::size_t parent = Parent(hole);
            if (heap_[parent] <= entry) break;
            heap_[hole] = heap_[parent];
            hole = parent;
        }
        heap_[hole] = entry;
    }

    std::vector<Order, LineAligned<Order>> heap_ = std::vector<Order, LineAligned<Order>>(kChildren, kNoEntry);
    std::size_t size_ = 0;
};

}  // namespace navigation
