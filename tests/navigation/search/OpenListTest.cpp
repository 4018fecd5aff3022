#include <algorithm>
#include <cstdint>
#include <random>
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

}  // namespace
}  // namespace navigation
