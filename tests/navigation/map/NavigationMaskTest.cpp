/*
 * Pins the hash of a navigation mask to fixed values and checks that its layer list keeps
 * insertion order without duplicates. The expected hashes are literals, so a change to the fold
 * order or to the fields taken in fails here even if equal masks still hash alike.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/map/NavigationMask.h"

namespace navigation {
namespace {

NavigationMask maskOf(std::vector<std::uint8_t> ids) {
    NavigationMask mask;
    mask.AddLayer(ids);
    return mask;
}

TEST(NavigationMask, HashFoldsLayersInInsertionOrderAndTheSearchSettings) {
    NavigationMask nanLift = maskOf({1});
    nanLift.MaxLiftAngle = std::numeric_limits<float>::quiet_NaN();
    NavigationMask zeroLift = maskOf({1});
    zeroLift.MaxLiftAngle = 0.0f;
    NavigationMask negativeZeroLift = maskOf({1});
    negativeZeroLift.MaxLiftAngle = -0.0f;
    NavigationMask noBudget = maskOf({1});
    noBudget.MaxIteration = -1;
    NavigationMask carried = maskOf({1});
    carried.IgnoreCash = true;
    carried.EndPointAllowance = 3;

    struct Case {
        std::string name;
        NavigationMask mask;
        std::int32_t hash;
    };
    // Different masks may share a hash, so equal hashes do not prove equal masks. A fold of the
    // form 31 * hash + id shows how: 1 then 32 gives 31 + 32 = 63, and 2 then 1 gives 62 + 1 = 63.
    const Case cases[] = {
        {"layer 1, defaults", maskOf({1}), -1822268912},
        {"no layers", maskOf({}), 1578674797},
        {"1 then 2", maskOf({1, 2}), 680221616},
        {"2 then 1", maskOf({2, 1}), -397478666},
        {"1 then 32 collides with 2 then 1", maskOf({1, 32}), -397478666},
        {"NaN lift hashes as infinity", nanLift, -1679662576},
        {"zero lift", zeroLift, -463314416},
        {"negative zero lift", negativeZeroLift, -463314416},
        {"budget -1", noBudget, 824490795},
        {"cache flag and allowance take no part", carried, -1822268912},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mask.GetHashCode(), c.hash) << c.name;
}

TEST(NavigationMask, LayerOperationsKeepInsertionOrder) {
    // The second 5 is ignored and the first keeps its place. Below, removing the absent 7 changes
    // nothing, and 1 returns at the end, not in its old position.
    NavigationMask mask = maskOf({5, 1, 5, 9});
    EXPECT_EQ(mask.GetLayers(), (std::vector<std::uint8_t>{5, 1, 9}));
    mask.RemoveLayer(1);
    mask.RemoveLayer(7);
    mask.AddLayer(1);
    EXPECT_EQ(mask.GetLayers(), (std::vector<std::uint8_t>{5, 9, 1}));
    EXPECT_TRUE(mask.Masks.Contains(9));
    EXPECT_FALSE(mask.Masks.Contains(7));
    mask.ClearLayers();
    EXPECT_TRUE(mask.GetLayers().empty());
    EXPECT_FALSE(mask.Masks.Contains(5));
}

}  // namespace
}  // namespace navigation
