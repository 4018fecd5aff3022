#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Stopwatch.h"

namespace {

using engine::Stopwatch;
using namespace std::chrono_literals;

TEST(Stopwatch, NewStopwatchIsStoppedAtZero) {
    Stopwatch watch;
    EXPECT_FALSE(watch.isRunning());
    std::this_thread::sleep_for(2ms);
    EXPECT_EQ(watch.elapsed(), Stopwatch::Clock::duration::zero());
    EXPECT_EQ(watch.elapsedMilliseconds(), 0);
}

TEST(Stopwatch, CountsOnlyWhileRunningAndAddsUpItsRuns) {
    Stopwatch watch = Stopwatch::startNew();
    EXPECT_TRUE(watch.isRunning());
    std::this_thread::sleep_for(3ms);
    watch.stop();
    const auto firstRun = watch.elapsed();
    EXPECT_GE(firstRun, 3ms);
    EXPECT_GE(watch.elapsedMilliseconds(), 3);
    // The seconds must be the same reading as elapsed, merely converted to double.
    EXPECT_DOUBLE_EQ(watch.elapsedSeconds(), std::chrono::duration<double>(firstRun).count());

    std::this_thread::sleep_for(2ms);
    EXPECT_EQ(watch.elapsed(), firstRun) << "a stopped stopwatch does not advance";

    watch.start();
    std::this_thread::sleep_for(2ms);
    watch.stop();
    // The second start continues from the first run, so the total is at least their sum.
    EXPECT_GE(watch.elapsed(), firstRun + 2ms);
}

TEST(Stopwatch, ResetStopsAtZeroAndRestartRunsFromZero) {
    Stopwatch watch = Stopwatch::startNew();
    std::this_thread::sleep_for(2ms);
    // The reset comes while the watch is running, so it has to stop it as well as clear it.
    watch.reset();
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.elapsed(), Stopwatch::Clock::duration::zero());

    watch.restart();
    EXPECT_TRUE(watch.isRunning());
    std::this_thread::sleep_for(2ms);
    EXPECT_GE(watch.elapsed(), 2ms);
}

}  // namespace
