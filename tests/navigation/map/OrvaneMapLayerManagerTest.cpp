/*
 * Tests how the layer table hands out ids and how it finds and removes layers by id. The tests
 * also edit the public List directly, so a lookup has to reflect the list's current content.
 */
#include <gtest/gtest.h>

#include "navigation/map/OrvaneMapLayerManager.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using testing::layer;

TEST(OrvaneMapLayerManager, CreateLayerTakesTheSmallestFreeId) {
    OrvaneMapLayerManager table({layer(1), layer(2), layer(4)});
    EXPECT_EQ(table.CreateLayer(), 3);
    ASSERT_EQ(table.List.size(), 4u);
    EXPECT_EQ(table.List.back(), layer(3));
    EXPECT_EQ(table.CreateLayer(), 5);

    OrvaneMapLayerManager empty;
    EXPECT_EQ(empty.CreateLayer(), 1);

    OrvaneMapLayerManager full;
    // Filled downwards, so finding a free id cannot depend on a sorted list. With 1 to 255 all
    // taken, CreateLayer returns 0 and adds nothing.
    for (int id = 255; id >= 1; --id) full.List.push_back(layer(static_cast<std::uint8_t>(id)));
    EXPECT_EQ(full.CreateLayer(), 0);
    EXPECT_EQ(full.List.size(), 255u);
}

TEST(OrvaneMapLayerManager, LookupSeesTheTableAsItIsNow) {
    OrvaneMapLayerManager table({layer(3, true, 2), layer(3, false, 5), layer(4)});
    ASSERT_TRUE(table.GetById(3).has_value());
    EXPECT_EQ(table.GetById(3)->Cost, 2.0f);  // the first layer of an id wins
    EXPECT_FALSE(table.GetById(0).has_value());
    EXPECT_FALSE(table.GetById(9).has_value());

    table.RemoveLayer(3);
    ASSERT_TRUE(table.GetById(3).has_value());
    EXPECT_EQ(table.GetById(3)->Cost, 5.0f);  // the later duplicate shows once the first is gone
    table.RemoveLayer(3);
    EXPECT_FALSE(table.GetById(3).has_value());
    // Removing an id that is no longer there changes nothing; layer 4 remains.
    table.RemoveLayer(3);
    EXPECT_EQ(table.List.size(), 1u);

    table.List.push_back(layer(9));
    EXPECT_TRUE(table.GetById(9).has_value());
}

}  // namespace
}  // namespace navigation
