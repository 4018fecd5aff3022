/*
 * Checks how an array of nodes indexed by id is packed into a graph addressed by slot. Slot 0
 * stands for the empty entry, real nodes follow in an order set by their cells, and links are
 * translated from ids to slots.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/SearchGraph.h"

namespace navigation {
namespace {

using Slots = std::vector<std::uint32_t>;

WorkNode node(std::uint32_t id, std::uint16_t x, std::uint16_t z, std::uint8_t layer, const Slots& links) {
    WorkNode n(0, x, 0.5f * id, z, x, z, id, layer, 1);
    // Y was derived from the id above, so node 1 has the height 0.5 that the first test reads
    // back.
    n.Links = links;
    return n;
}

Slots linksOf(const SearchGraph& graph, std::uint32_t slot) {
    // A span has no equality operator, so the links are copied into a vector that EXPECT_EQ can
    // compare and print.
    std::span<const std::uint32_t> links = graph.Links(slot);
    return {links.begin(), links.end()};
}

// Entry 2 is empty, as a record without links leaves it in a started map; id 9 lies outside the array.
TEST(SearchGraph, HoldsEachNodeOnceAndLeadsLinksToEmptyEntriesToSlotZero) {
    const Slots linksOf1{2, 3, 9, 1};
    const Slots linksOf3{1};
    const std::vector<WorkNode> nodes = {WorkNode(), node(1, 5, 0, 2, linksOf1), WorkNode(),
                                         node(3, 0, 0, 1, linksOf3)};
    const SearchGraph graph(nodes);

    ASSERT_EQ(graph.Size(), 3u);
    EXPECT_EQ(graph.SlotOf(0), 0u);
    EXPECT_EQ(graph.SlotOf(2), SearchGraph::kNoSlot);
    EXPECT_EQ(graph.SlotOf(9), SearchGraph::kNoSlot);
    const std::uint32_t one = graph.SlotOf(1);
    const std::uint32_t three = graph.SlotOf(3);
    EXPECT_EQ(graph.Node(one).Id, 1u);
    EXPECT_EQ(graph.Node(three).Id, 3u);
    EXPECT_EQ(graph.Node(0).Id, 0u);
    // Of the links 2, 3, 9 and 1, the empty entry 2 becomes slot 0, 9 is dropped, and the link of
    // 1 to itself stays. The order is kept.
    EXPECT_EQ(linksOf(graph, one), (Slots{0, three, one}));
    EXPECT_EQ(linksOf(graph, three), (Slots{one}));
    EXPECT_EQ(linksOf(graph, 0), Slots{});
    // SlotOf(2) found no slot, but a link to the same empty entry leads to slot 0.
    EXPECT_EQ(graph.LinkSlot(2), 0u);
    EXPECT_EQ(graph.LinkSlot(9), SearchGraph::kNoSlot);
    const SearchGraph::Point& point = graph.At(one);
    EXPECT_EQ(point.X, 5);
    EXPECT_EQ(point.Y, 0.5f);
    EXPECT_EQ(point.Z, 0);
    EXPECT_EQ(point.Layer, 2);
}

// Nodes near each other on the map get slots near each other: each 2 x 2 block of cells before the next.
TEST(SearchGraph, SlotsFollowBlocksOfCells) {
    // The empty entry at index 0 makes each later node's id equal to its index.
    std::vector<WorkNode> nodes(1);
    for (std::uint16_t z = 0; z < 4; ++z)
        for (std::uint16_t x = 0; x < 4; ++x)
            nodes.push_back(node(static_cast<std::uint32_t>(nodes.size()), x, z, 1, {}));
    const SearchGraph graph(nodes);
    auto slotAt = [&](int x, int z) { return graph.SlotOf(static_cast<std::uint32_t>(z * 4 + x + 1)); };
    // Cell (2, 0) has id 3 but gets slot 5, after the four cells of the first block.
    EXPECT_EQ((Slots{slotAt(0, 0), slotAt(1, 0), slotAt(0, 1), slotAt(1, 1), slotAt(2, 0)}), (Slots{1, 2, 3, 4, 5}));
}

TEST(SearchGraph, ANewGraphHoldsTheEmptyEntryAlone) {
    const SearchGraph graph;
    ASSERT_EQ(graph.Size(), 1u);
    EXPECT_EQ(graph.Node(0).Id, 0u);
    EXPECT_EQ(linksOf(graph, 0), Slots{});
    EXPECT_EQ(graph.SlotOf(1), SearchGraph::kNoSlot);
}

}  // namespace
}  // namespace navigation
