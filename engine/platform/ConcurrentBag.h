#pragma once
// An unordered collection that any number of threads may add to and take from at once. It hands values out the
// most recently added first.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ConcurrentBag {
public:
    void add(T value) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(value));
    }

    // Removes and returns the most recently added value; none when the bag is empty.
    std::optional<T> tryTake() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> value(std::move(items_.back()));
        items_.pop_back();
        return value;
    }

    // A copy of the contents, the most recently added value first.
    std::vector<T> snapshot() const {
        std::lock_guard lock(mutex_);
        return {items_.rbegin(), items_.rend()};
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;  // in the order they were added
};

}  // namespace engine
