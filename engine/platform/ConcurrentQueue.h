#pragma once
// A first-in first-out queue that any number of threads may push to and pop from at once. Closing it wakes every
// waiting consumer; what was queued before can still be taken.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;
    // Moving takes the other queue's values and closed state; neither queue may be in use meanwhile.
    ConcurrentQueue(ConcurrentQueue&& other) noexcept {
        std::lock_guard lock(other.mutex_);
        items_ = std::move(other.items_);
        other.items_.clear();
        closed_ = other.closed_;
    }
    ConcurrentQueue& operator=(ConcurrentQueue&& other) noexcept {
        if (this == &other) return *this;
        std::scoped_lock lock(mutex_, other.mutex_);
        items_ = std::move(other.items_);
        other.items_.clear();
        closed_ = other.closed_;
        return *this;
    }

    // Appends a value; false, dropping the value, once the queue is closed.
    bool push(T value) {
        {
            std::lock_guard lock(mutex_);
            if (closed_) return false;
            items_.push_back(std::move(value));
        }
        ready_.notify_one();
        return true;
    }

    // The oldest value, or none when the queue is empty.
    std::optional<T> tryPop() {
        std::lock_guard lock(mutex_);
        return takeFront();
    }

    // Blocks until a value is queued or the queue is closed; none once it is closed and empty.
    std::optional<T> waitPop() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return closed_ || !items_.empty(); });
        return takeFront();
    }

    // Refuses further pushes and wakes every consumer waiting in waitPop.
    void close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        ready_.notify_all();
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    bool empty() const { return size() == 0; }

private:
    std::optional<T> takeFront() {
        if (items_.empty()) return std::nullopt;
        std::optional<T> value(std::move(items_.front()));
        items_.pop_front();
        return value;
    }

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
    bool closed_ = false;
};

}  // namespace engine
