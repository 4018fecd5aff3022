/*
 * Checks what makes two path requests equal for the cache. A key combines the mask with the start
 * and end nodes, where a node that has a parent counts as that parent. The 32-bit hash only
 * narrows the lookup: different requests can share it, so equality has to compare the parts
 * themselves, or the cache would hand one request the path of another.
 */
#include <gtest/gtest.h>

#include "navigation/request/PathCache.h"
#include "navigation/request/PathCacheKey.h"
#include "tests/navigation/request/RequestFixture.h"

namespace navigation {
namespace {

using testing::maskOf;

WorkNode node(std::uint32_t id, std::uint32_t parent = 0) {
    WorkNode n;
    n.Id = id;
    n.Parent = parent;
    return n;
}

TEST(PathCacheKey, HashIsTheClassicPathKey) {
    NavigationMask mask = maskOf({1});
    PathCacheKey key(mask, node(5), node(9));
    auto maskHash = static_cast<std::uint32_t>(mask.GetHashCode());
    // The unsigned operands make the multiplications wrap at 32 bits, and * binds tighter than ^,
    // so the end id is mixed in last.
    EXPECT_EQ(key.Hash(), ((maskHash * 397u) ^ 5u) * 397u ^ 9u);
}

TEST(PathCacheKey, NodesOfOneMergeSquareShareTheirParentsKey) {
    NavigationMask mask = maskOf({1});
    EXPECT_EQ(PathCacheKey(mask, node(5, 40), node(9)), PathCacheKey(mask, node(6, 40), node(9)));
    // A parent of 0 means the node stands for itself, so node 40 and its child 6 give one key.
    EXPECT_EQ(PathCacheKey(mask, node(40), node(9)), PathCacheKey(mask, node(6, 40), node(9)));
    EXPECT_EQ(PathCacheKey(mask, node(1), node(7, 50)), PathCacheKey(mask, node(1), node(50)));
}

TEST(PathCacheKey, RequestsThatShareTheHashAreStillDifferentKeys) {
    // Layer sets {1, 32} and {2, 1} fold to the same mask hash.
    NavigationMask low = maskOf({1, 32});
    NavigationMask high = maskOf({2, 1});
    ASSERT_EQ(low.GetHashCode(), high.GetHashCode());
    PathCacheKey lowKey(low, node(1), node(2));
    PathCacheKey highKey(high, node(1), node(2));
    EXPECT_EQ(lowKey.Hash(), highKey.Hash());
    EXPECT_FALSE(lowKey == highKey);

    // Under one mask the pairs 1 -> 5 and 2 -> 434 give the same 32-bit key.
    NavigationMask mask = maskOf({1});
    PathCacheKey first(mask, node(1), node(5));
    // The hashes meet when the products for starts 1 and 2 differ by exactly 5 ^ 434 = 439. That
    // depends on the mask's hash, so another mask may need another pair.
    PathCacheKey second(mask, node(2), node(434));
    EXPECT_EQ(first.Hash(), second.Hash());
    EXPECT_FALSE(first == second);

    PathCache cache;
    OrvanePath found(PathStatus::Complete);
    found.Nodes = {node(1), node(5)};
    cache.Add(first, found);
    // The colliding key must miss; a lookup by hash alone would return the path 1 to 5 here.
    EXPECT_EQ(cache.GetValue(second).Status, PathStatus::None);
    EXPECT_EQ(testing::idsOf(cache.GetValue(first).Nodes), (testing::Ids{1, 5}));
}

TEST(PathCacheKey, SettingsThatShapeThePathSeparateKeysOthersDoNot) {
    const NavigationMask base = maskOf({1});
    auto keyOf = [](const NavigationMask& mask) { return PathCacheKey(mask, node(1), node(2)); };
    struct Change {
        const char* name;
        void (*apply)(NavigationMask&);
        bool separates;
    };
    const Change changes[] = {
        {"MaxLiftAngle", [](NavigationMask& m) { m.MaxLiftAngle = 2; }, true},
        {"MaxIteration", [](NavigationMask& m) { m.MaxIteration = 5; }, true},
        {"Lianer", [](NavigationMask& m) { m.Lianer = false; }, true},
        {"PreLiner", [](NavigationMask& m) { m.PreLiner = PreLinerType::Off; }, true},
        {"IgnoreCost", [](NavigationMask& m) { m.IgnoreCost = false; }, true},
        {"a layer", [](NavigationMask& m) { m.AddLayer(2); }, true},
        {"IgnoreCash", [](NavigationMask& m) { m.IgnoreCash = true; }, false},
        {"EndPointAllowance", [](NavigationMask& m) { m.EndPointAllowance = 3; }, false},
    };
    for (const Change& change : changes) {
        // Each row changes a fresh copy, so differences don't add up. A row that separates must
        // set a value other than the default, or both keys would be equal.
        NavigationMask changed = base;
        change.apply(changed);
        EXPECT_EQ(!(keyOf(changed) == keyOf(base)), change.separates) << change.name;
    }
}

}  // namespace
}  // namespace navigation
