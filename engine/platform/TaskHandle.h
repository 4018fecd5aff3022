#pragma once
// The caller's view of one task started on a TaskRunner: whether it has finished, and how.

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace engine {

class TaskHandle {
public:
    // A handle of no task: not valid, and counted as done.
    TaskHandle() = default;

    bool valid() const { return state_ != nullptr; }
    // True once the task returned or threw; true for a handle of no task.
    bool done() const;
    // True when the task ended by throwing.
    bool faulted() const { return error() != nullptr; }
    // What the task threw, or null while it runs or when it returned.
    std::exception_ptr error() const;
    // Blocks until the task is done; returns at once for a handle of no task.
    void wait() const;

private:
    friend class TaskRunner;

    struct State {
        mutable std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::exception_ptr error;
    };

    explicit TaskHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Marks the task done, with what it threw if anything, and wakes the waiters.
    static void finish(State& state, std::exception_ptr error);

    std::shared_ptr<State> state_;
};

}  // namespace engine
