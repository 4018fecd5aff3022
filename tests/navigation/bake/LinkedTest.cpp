/*
 * Checks which nodes Tools::Linked joins, by comparing the ids behind each node's links. Sectors
 * are drawn or built node by node, linked together with a layer table, then read back through
 * linkIds. Nodes therefore need distinct ids before linking, and merging, where a test uses it,
 * has to come before linking because links to parents depend on it.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "navigation/bake/Tools.h"
#include "tests/navigation/MapFixture.h"
#include "tests/navigation/bake/BakeFixture.h"

namespace navigation {
namespace {

using testing::BakeNodes;
using testing::drawnSector;
using testing::layer;
using testing::nodeAt;

// A set drops order and repeats, so the tests compare which nodes are linked, not in what order or
// how often.
std::set<std::uint32_t> linkIds(const OrvaneNode& node) {
    std::set<std::uint32_t> ids;
    for (const OrvaneNode* link : node.Links.Items()) ids.insert(link->Id);
    return ids;
}

OrvaneMapLayer layerWithHeight(std::uint8_t id, float height) {
    OrvaneMapLayer l = layer(id);
    l.HeightWalkable = height;
    return l;
}

TEST(Linked, LevelGroundLinksTheEightNeighboursAndNothingTwoCellsAway) {
    BakeNodes nodes = drawnSector({"11111", "11111", "11111", "11111", "11111"});
    ASSERT_TRUE(Tools::Linked({nodes}, 1, {layer(1)}).ok());
    std::set<std::uint32_t> expected;
    // The 3 x 3 block around (2, 2) without its middle gives the eight expected ids.
    for (int x = 1; x <= 3; ++x) {
        for (int z = 1; z <= 3; ++z) {
            if (x != 2 || z != 2) expected.insert(nodeAt(nodes, x, z)->Id);
        }
    }
    EXPECT_EQ(linkIds(*nodeAt(nodes, 2, 2)), expected);
    EXPECT_EQ(linkIds(*nodeAt(nodes, 0, 0)),
              (std::set{nodeAt(nodes, 1, 0)->Id, nodeAt(nodes, 0, 1)->Id, nodeAt(nodes, 1, 1)->Id}));
}

TEST(Linked, LinksGoOneWayWithinTheLinkingNodesLayerHeight) {
    BakeNodes nodes = {testing::bakeNode(0, 0, 0, 1), testing::bakeNode(1, 0, 0.5f, 2),
                       testing::bakeNode(0, 1, 1.0f, 1)};
    // bakeNode assigns no id, and linkIds could not tell the nodes apart without one.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->Id = static_cast<std::uint32_t>(i + 1);
    // Layer 1 links within 1 (strictly), layer 2 within 0.2.
    ASSERT_TRUE(Tools::Linked({nodes}, 1, {layerWithHeight(1, 1), layerWithHeight(2, 0.2f)}).ok());
    // All three cells touch. Node 1 at height 0 reaches node 2 (0.5 < 1) but not node 3 (1 is not
    // < 1). Node 3 reaches node 2 by the same 0.5, while node 2 may only span 0.2 and links
    // nothing.
    EXPECT_EQ(linkIds(*nodes[0]), (std::set<std::uint32_t>{2})) << "a rise of exactly 1 is not linked";
    EXPECT_TRUE(linkIds(*nodes[1]).empty()) << "0.5 is beyond layer 2's height";
    EXPECT_EQ(linkIds(*nodes[2]), (std::set<std::uint32_t>{2}));
}

TEST(Linked, ANodeBesideAMergeSquareAlsoLinksItsParent) {
    BakeNodes nodes = drawnSector({"1111", "1111", "1111"});
    Tools::MergeNodes(nodes, 0.1f);
    OrvaneNode* parent = nodeAt(nodes, 1, 1);
    ASSERT_EQ(parent->size, 3);
    ASSERT_TRUE(Tools::Linked({nodes}, 1, {layer(1)}).ok());
    // The parent at (1, 1) is two cells from (3, 0); the link arises because the neighbours (2, 0)
    // and (2, 1) are its children.
    EXPECT_EQ(linkIds(*nodeAt(nodes, 3, 0)),
              (std::set{nodeAt(nodes, 2, 0)->Id, nodeAt(nodes, 2, 1)->Id, nodeAt(nodes, 3, 1)->Id, parent->Id}));
    EXPECT_TRUE(linkIds(*nodeAt(nodes, 0, 0)).contains(parent->Id)) << "a child links its parent";
    EXPECT_TRUE(linkIds(*parent).contains(nodeAt(nodes, 3, 0)->Id)) << "a parent links from its children's cells";
}

TEST(Linked, NodesWithoutLayerTakeNoPart) {
    // The digit 0 puts a node of layer 0 in the middle cell, unlike '.', which would leave the
    // cell empty.
    BakeNodes nodes = drawnSector({"101"});
    ASSERT_TRUE(Tools::Linked({nodes}, 1, {layer(1)}).ok());
    OrvaneNode* none = nodeAt(nodes, 1, 0);
    EXPECT_TRUE(linkIds(*none).empty());
    EXPECT_TRUE(linkIds(*nodeAt(nodes, 0, 0)).empty());
    EXPECT_TRUE(linkIds(*nodeAt(nodes, 2, 0)).empty()) << "two cells apart";
}

TEST(Linked, LinksAcrossSectorsAndLinksNothingWithoutNodes) {
    BakeNodes left = {testing::bakeNode(0, 0)};
    BakeNodes right = {testing::bakeNode(1, 0)};
    left[0]->Id = 1;
    right[0]->Id = 2;
    // The empty sector in between must not stop links from crossing between the other two.
    ASSERT_TRUE(Tools::Linked({left, {}, right}, 1, {layer(1)}).ok());
    EXPECT_EQ(linkIds(*left[0]), (std::set<std::uint32_t>{2}));
    EXPECT_TRUE(Tools::Linked({{}, {}}, 1, {layer(1)}).ok());
}

TEST(Linked, ABadLayerTableFailsAndLinksNothing) {
    const std::vector<std::vector<OrvaneMapLayer>> tables = {{layer(1), layer(1)}, {layer(1), layer(0)}};
    for (const auto& table : tables) {
        // With a good table these two neighbours would link, so empty links show that nothing was
        // linked before the table was refused.
        BakeNodes nodes = drawnSector({"11"});
        EXPECT_FALSE(Tools::Linked({nodes}, 1, table).ok());
        EXPECT_TRUE(linkIds(*nodes[0]).empty());
    }
}

}  // namespace
}  // namespace navigation
