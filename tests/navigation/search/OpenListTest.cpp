#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/OpenList.h"

namespace navigation {
namespace {

// Pushes and pops mixed at random, with few distinct keys so ties are common and keys that differ only in their
// top or bottom bits: every pop hands out the lowest key, of equal keys the lowest step, as a sorted list would.
TEST(OpenList, HandsOutTheLowestKeyThenTheFirstStepUnderMixedUse) {
    const std::uint64_t keys[] = {0, 1, 7, std::uint64_t{1} << 32, (std::uint64_t{1} << 63) + 1, UINT64_MAX};
    std::mt19937 rng(5);
    OpenList list;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> expected;
    std::uint32_t step = 0;
    for (int round = 0; round < 4000; ++round) {
        if (expected.empty() || rng() % 3 != 0) {
            const std::uint64_t key = keys[rng() % std::size(keys)];
            list.Push(key, step, step * 3);
            expected.emplace_back(key, step++);
            continue;
        }
        auto lowest = std::min_element(expected.begin(), expected.end());
        ASSERT_FALSE(list.IsEmpty());
        const OpenList::Taken taken = list.Pop();
        ASSERT_EQ(taken.step, lowest->second) << "round " << round;
        ASSERT_EQ(taken.node, lowest->second * 3) << "round " << round;
        expected.erase(lowest);
    }
    std::sort(expected.begin(), expected.end());
    for (const auto& [key, queued] : expected) ASSERT_EQ(list.Pop().step, queued);
    EXPECT_TRUE(list.IsEmpty());
    list.Push(3, 0, 0);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

// A list refilled after Clear with entries that order after everything it held before, ending with the greatest
// entries there are (the greatest of all among them): the places behind the last entry never pass for entries. The
// entries come in order, so the first taking sinks down the first children into the last set, which is part full.
TEST(OpenList, ARefilledListHandsOutOnlyItsEntriesUpToTheGreatest) {
    using Entry = std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>;  // key, step, node
    OpenList list;
    for (std::uint32_t step = 0; step < 300; ++step) list.Push(step % 7, step, step);
    for (int i = 0; i < 100; ++i) list.Pop();
    list.Clear();
    std::vector<Entry> entries;
    for (std::uint32_t step = 0; step < 19; ++step) entries.emplace_back(50 + step / 2, step, step + 1000);
    entries.insert(entries.end(), {{UINT64_MAX - 1, UINT32_MAX, UINT32_MAX},
                                   {UINT64_MAX, 5, UINT32_MAX},
                                   {UINT64_MAX, UINT32_MAX, 0},
                                   {UINT64_MAX, UINT32_MAX, UINT32_MAX}});
    for (const auto& [key, step, node] : entries) list.Push(key, step, node);
    for (const auto& [key, step, node] : entries) {
        ASSERT_FALSE(list.IsEmpty());
        const OpenList::Taken taken = list.Pop();
        ASSERT_EQ(taken.step, step) << key;
        ASSERT_EQ(taken.node, node) << key;
    }
    EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
}  // namespace navigation
