#pragma once
// A first-in first-out queue that drops its oldest item when it grows past its limit.

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace netclient {

template <class T>
class LimitedQueue {
public:
    explicit LimitedQueue(int limit) : limit_(limit) {}

    // Appends value; when the count then exceeds the limit, the oldest item is removed.
    void Enqueue(T value) {
        items_.push_back(std::move(value));
        if (static_cast<std::ptrdiff_t>(items_.size()) > limit_) items_.pop_front();
    }
    // Removes and returns the oldest item; throws std::out_of_range when the queue is empty.
    T Dequeue() {
        if (items_.empty()) throw std::out_of_range("LimitedQueue is empty");
        T oldest = std::move(items_.front());
        items_.pop_front();
        return oldest;
    }
    void Clear() { items_.clear(); }
    // The items, oldest first.
    std::vector<T> GetAll() const { return {items_.begin(), items_.end()}; }

private:
    int limit_;
    std::deque<T> items_;
};

}  // namespace netclient
