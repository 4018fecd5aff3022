#pragma once
// Runs short tasks off the caller's thread on a fixed set of worker threads, taking them in the order they were
// started. A runner of no threads runs each task inside start, on the calling thread, which makes code built on
// tasks deterministic under test. A task that throws ends as faulted; the thread goes on with the next task.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/ConcurrentQueue.h"
#include "engine/platform/TaskHandle.h"

namespace engine {

class TaskRunner {
public:
    // threadCount worker threads; below 1, tasks run inline.
    explicit TaskRunner(int threadCount);
    // Lets every started task finish, then ends the threads.
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Queues the task (inline: runs it before returning) and returns its handle.
    TaskHandle start(std::function<void()> task);
    // Blocks until every task started so far has finished, including tasks those tasks started.
    void waitIdle();

    // 0 for an inline runner.
    int threadCount() const { return static_cast<int>(threads_.size()); }

    // The process's runner, one thread per hardware thread (at least one), made on first use.
    static std::shared_ptr<TaskRunner> shared();

private:
    struct Job {
        std::function<void()> task;
        std::shared_ptr<TaskHandle::State> state;
    };

    static void run(Job& job);
    void workerLoop();

    ConcurrentQueue<Job> jobs_;
    std::mutex idleMutex_;
    std::condition_variable idle_;
    std::size_t unfinished_ = 0;  // started and not yet finished
    std::vector<std::thread> threads_;
};

}  // namespace engine
