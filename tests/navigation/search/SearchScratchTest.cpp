#include <cstdint>

#include <gtest/gtest.h>

#include "navigation/search/SearchScratch.h"

namespace navigation {
namespace {

// A queued node is only passed over for a key that is surely higher than the one it was queued with: keys that
// differ in their lower half alone, either way, are not told apart and queue the node again. Closed nodes and
// nodes of an earlier search are not queued.
TEST(SearchScratch, AQueuedNodeIsPassedOverOnlyForASurelyHigherKey) {
    constexpr std::uint64_t kQueued = (std::uint64_t{5} << 32) | 100;
    struct Case {
        std::uint64_t asked;
        bool lower;
    };
    const Case cases[] = {
        {kQueued, false},
        {kQueued - 1, false},
        {kQueued + 1, false},
        {(std::uint64_t{5} << 32) | UINT32_MAX, false},
        {std::uint64_t{6} << 32, true},
        {UINT64_MAX, true},
        {(std::uint64_t{4} << 32) | UINT32_MAX, false},
        {0, false},
    };
    SearchScratch& scratch = SearchScratch::ForSearch(4);
    scratch.SetQueued(2, kQueued);
    for (const Case& c : cases) EXPECT_EQ(scratch.IsQueuedLower(2, c.asked), c.lower) << c.asked;
    EXPECT_FALSE(scratch.IsQueuedLower(1, UINT64_MAX));
    scratch.Close(2);
    EXPECT_TRUE(scratch.IsClosed(2));
    EXPECT_FALSE(scratch.IsQueuedLower(2, UINT64_MAX));
    scratch.SetQueued(3, 0);
    SearchScratch& next = SearchScratch::ForSearch(4);
    EXPECT_FALSE(next.IsClosed(2));
    EXPECT_FALSE(next.IsQueuedLower(3, UINT64_MAX));
}

}  // namespace
}  // namespace navigation
