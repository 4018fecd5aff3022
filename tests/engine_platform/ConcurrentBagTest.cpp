#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/ConcurrentBag.h"

namespace {

using engine::ConcurrentBag;

TEST(ConcurrentBag, HandsOutTheMostRecentlyAddedFirst) {
    ConcurrentBag<int> bag;
    EXPECT_FALSE(bag.tryTake());
    for (int i : {1, 2, 3}) bag.add(i);
    EXPECT_EQ(bag.snapshot(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(bag.tryTake(), 3);
    EXPECT_EQ(bag.snapshot(), (std::vector<int>{2, 1}));
    EXPECT_EQ(bag.size(), 2u);
}

TEST(ConcurrentBag, AddsAndTakesFromManyThreadsLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    ConcurrentBag<int> bag;
    std::vector<std::vector<int>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it. Each thread
        // writes only to its own vector, which needs no lock.
        threads.emplace_back([&bag, &taken, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Thread t adds 2000 t to 2000 t + 1999, so the values are unique across threads.
                bag.add(t * kPerThread + i);
                if (i % 2 == 0) {
                    if (std::optional<int> value = bag.tryTake()) taken[static_cast<std::size_t>(t)].push_back(*value);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<int> all = bag.snapshot();
    for (const auto& mine : taken) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPerThread));
    // What was taken plus what is left must sort to exactly 0 to 7999.
    for (int i = 0; i < kThreads * kPerThread; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], i);
}

}  // namespace
