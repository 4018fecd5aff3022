/*
 * start pairs a task with the state behind its handle and queues both as a job; workers pop jobs
 * until the queue is closed and drained. unfinished_ covers a job from before its push until its
 * task object is gone, and waitIdle sleeps on that count.
 */
#include "engine/platform/TaskRunner.h"

#include <algorithm>
#include <utility>

namespace engine {

TaskRunner::TaskRunner(int threadCount) {
    threads_.reserve(static_cast<std::size_t>(std::max(threadCount, 0)));
    for (int i = 0; i < threadCount; ++i) threads_.emplace_back([this] { workerLoop(); });
}

TaskRunner::~TaskRunner() {
    // A closed queue still hands out what it holds, so the threads finish every queued task before they end.
    jobs_.close();
    for (std::thread& thread : threads_) thread.join();
}

TaskHandle TaskRunner::start(std::function<void()> task) {
    Job job{std::move(task), std::make_shared<TaskHandle::State>()};
    TaskHandle handle(job.state);
    if (threads_.empty()) {
        run(job);
        return handle;
    }
    {
        std::lock_guard lock(idleMutex_);
        // Counted before the push, or a fast worker could lower the unsigned count below zero.
        ++unfinished_;
    }
    jobs_.push(std::move(job));
    return handle;
}

// A queued task must not call this on its own runner: it is counted itself, so the count would
// never reach zero.
void TaskRunner::waitIdle() {
    std::unique_lock lock(idleMutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
}

std::shared_ptr<TaskRunner> TaskRunner::shared() {
    // hardware_concurrency may return 0 when unknown, which would otherwise make the runner
    // inline.
    static std::shared_ptr<TaskRunner> runner =
        std::make_shared<TaskRunner>(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    return runner;
}

void TaskRunner::run(Job& job) {
    std::exception_ptr error;
    try {
        job.task();
    } catch (...) {
        error = std::current_exception();
    }
    TaskHandle::finish(*job.state, std::move(error));
}

void TaskRunner::workerLoop() {
    while (std::optional<Job> job = jobs_.waitPop()) {
        run(*job);
        // Dropped before the count falls, so nothing the task captured outlives waitIdle.
        job.reset();
        bool idle;
        {
            std::lock_guard lock(idleMutex_);
            idle = --unfinished_ == 0;
        }
        if (idle) idle_.notify_all();
    }
}

}  // namespace engine
