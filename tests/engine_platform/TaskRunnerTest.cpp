#include <atomic>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/TaskRunner.h"

namespace {

using engine::TaskHandle;
using engine::TaskRunner;

TEST(TaskRunner, InlineRunnerRunsEachTaskInsideStartOnTheCallingThread) {
    TaskRunner runner(0);
    EXPECT_EQ(runner.threadCount(), 0);
    std::thread::id ranOn;
    TaskHandle handle = runner.start([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(handle.valid());
    // No wait is needed with zero threads: the task has already run when start returns.
    EXPECT_TRUE(handle.done());
    EXPECT_FALSE(handle.faulted());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TaskRunner, HandleOfNoTaskCountsAsDone) {
    TaskHandle none;
    EXPECT_FALSE(none.valid());
    EXPECT_TRUE(none.done());
    EXPECT_FALSE(none.faulted());
    // Must return at once, as there is nothing to wait for.
    none.wait();
}

TEST(TaskRunner, ThrowingTaskEndsFaultedAndTheRunnerGoesOn) {
    // Runs both inline and on a worker: the exception must neither escape from start nor end the
    // worker, and it is kept in the handle for rethrowing.
    for (int threads : {0, 1}) {
        TaskRunner runner(threads);
        TaskHandle failing = runner.start([] { throw std::runtime_error("broken"); });
        failing.wait();
        EXPECT_TRUE(failing.done()) << threads << " threads";
        ASSERT_TRUE(failing.faulted()) << threads << " threads";
        EXPECT_THROW(std::rethrow_exception(failing.error()), std::runtime_error);

        bool ran = false;
        TaskHandle next = runner.start([&] { ran = true; });
        next.wait();
        EXPECT_TRUE(ran) << threads << " threads";
        EXPECT_FALSE(next.faulted());
    }
}

TEST(TaskRunner, OneThreadRunsTasksInTheOrderTheyWereStartedOffTheCallingThread) {
    TaskRunner runner(1);
    std::vector<int> order;  // written by the one worker thread only
    std::atomic<bool> onCaller{false};
    const std::thread::id caller = std::this_thread::get_id();
    for (int i = 0; i < 50; ++i) {
        runner.start([&, i] {
            order.push_back(i);
            if (std::this_thread::get_id() == caller) onCaller = true;
        });
    }
    // Waiting for idle also makes the plain vector ready to be read here, as no task is still
    // writing to it.
    runner.waitIdle();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(onCaller);
}

TEST(TaskRunner, ManyThreadsRunEveryTaskOnceAndWaitIdleSeesTasksStartedByTasks) {
    TaskRunner runner(4);
    std::atomic<int> outer{0};
    std::atomic<int> inner{0};
    std::mutex idsMutex;
    std::set<std::thread::id> threadIds;
    for (int i = 0; i < 200; ++i) {
        runner.start([&] {
            ++outer;
            {
                std::lock_guard lock(idsMutex);
                threadIds.insert(std::this_thread::get_id());
            }
            // The inner task is started before its outer one ends, so the runner is not idle in
            // between and waitIdle has to cover both.
            runner.start([&] { ++inner; });
        });
    }
    runner.waitIdle();
    EXPECT_EQ(outer.load(), 200);
    EXPECT_EQ(inner.load(), 200);
    // An upper bound only, since a quick worker may take many tasks and leave another without one.
    EXPECT_LE(threadIds.size(), 4u);
    EXPECT_EQ(threadIds.count(std::this_thread::get_id()), 0u);
}

TEST(TaskRunner, TasksRunSideBySideOnSeparateThreads) {
    TaskRunner runner(3);
    // Each task waits for all three to have started: they can only finish when they run at once.
    std::latch allStarted(3);
    std::vector<TaskHandle> handles;
    // With fewer than three workers the first tasks would block at the latch forever, so a runner
    // that runs them in turn hangs here instead of failing an expectation.
    for (int i = 0; i < 3; ++i) handles.push_back(runner.start([&] { allStarted.arrive_and_wait(); }));
    for (const TaskHandle& handle : handles) handle.wait();
    for (const TaskHandle& handle : handles) EXPECT_TRUE(handle.done());
}

TEST(TaskRunner, DestructionFinishesTasksStillQueued) {
    std::atomic<int> ran{0};
    // Holds the single worker inside the first task while twenty more queue up behind it.
    std::latch release(1);
    {
        TaskRunner runner(1);
        runner.start([&] {
            release.wait();
            ++ran;
        });
        for (int i = 0; i < 20; ++i) runner.start([&] { ++ran; });
        // Must come before the block ends: the destructor finishes the queued tasks and would
        // otherwise wait on a task that cannot go on. The count is then 1 + 20 = 21.
        release.count_down();
    }
    EXPECT_EQ(ran.load(), 21);
}

TEST(TaskRunner, SharedRunnerIsOneRunnerWithThreads) {
    std::shared_ptr<TaskRunner> first = TaskRunner::shared();
    EXPECT_EQ(first, TaskRunner::shared());
    EXPECT_GE(first->threadCount(), 1);
    std::atomic<bool> ran{false};
    // The shared runner has at least one thread, so the flag is read only after waiting for the
    // task.
    first->start([&] { ran = true; }).wait();
    EXPECT_TRUE(ran);
}

}  // namespace
