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
    explicit LimitedQueue(int limit) : _limit(limit) {}

    // Appends value; when the count then exceeds the limit, the oldest item is removed.
    void Enqueue(T value) {
        _items.push_back(std::move(value));
        if (static_cast<std::ptrdiff_t>(_items.size()) > _limit) _items.pop_front();
    }
    // Removes and returns the oldest item; throws std::out_of_range when the queue is empty.
    T Dequeue() {
        if (_items.empty()) throw std::out_of_range("LimitedQueue is empty");
        T oldest = std::move(_items.front());
        _items.pop_front();
        return oldest;
    }
    void Clear() { _items.clear(); }
    // The items, oldest first.
    std::vector<T> GetAll() const { return {_items.begin(), _items.end()}; }

private:
    int _limit;
    std::deque<T> _items;
};

}  // namespace netclient
