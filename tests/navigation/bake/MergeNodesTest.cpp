/*
 * Checks how Tools::MergeNodes gathers filled squares of nodes under one parent. Parentless nodes
 * are tried in list order as the low corner of a square, so the order drawnSector produces decides
 * the outcome. The centre node becomes the parent: its size holds the side, its Childs the other
 * nodes, and their Parent points back to it. CheckSquare and SearchQuad are also tested alone, for
 * the accepted node counts and for collecting one square.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/bake/Tools.h"
#include "tests/navigation/bake/BakeFixture.h"

namespace navigation {
namespace {

using testing::BakeNodes;
using testing::drawnSector;
using testing::nodeAt;

std::vector<std::string> filled(int side) {
    return std::vector<std::string>(static_cast<std::size_t>(side), std::string(static_cast<std::size_t>(side), '1'));
}

TEST(MergeCounts, AreTheOddSquaresFromThreeToThirtyOneAndTheFirstEntry) {
    for (std::size_t side = 3; side <= 31; side += 2) EXPECT_TRUE(Tools::CheckSquare(side * side)) << side;
    // 9999 is accepted although it is not a square number (99 x 99 = 9801, 100 x 100 = 10000).
    EXPECT_TRUE(Tools::CheckSquare(9999));
    // 4 and 16 are even squares, 1 is below the smallest side, and 1089 = 33 x 33 is above the
    // largest.
    for (std::size_t count : {0u, 1u, 4u, 8u, 10u, 16u, 1089u}) EXPECT_FALSE(Tools::CheckSquare(count)) << count;
}

TEST(MergeNodes, AFilledSectorGrowsTheFirstSquareFromItsCornerWhileItFits) {
    struct Case {
        int side;
        int square;
    };
    // The expected square is the largest odd side that fits, capped at 31: 8 gives 7 and 40 gives
    // 31. Side 2 has no room for a 3 x 3, so nothing merges.
    for (Case c : {Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{8, 7}, Case{31, 31}, Case{40, 31}}) {
        BakeNodes nodes = drawnSector(filled(c.side));
        Tools::MergeNodes(nodes, 0.1f);
        OrvaneNode* corner = nodeAt(nodes, 0, 0);
        if (c.square == 1) {
            EXPECT_EQ(corner->Parent, nullptr) << "side " << c.side;
            // Without a square, the middle would come out as 0 and the corner would be checked as
            // its own parent.
            continue;
        }
        // Integer division gives the centre index of an odd side: 7 / 2 = 3, with three cells on
        // each side.
        const int middle = c.square / 2;
        OrvaneNode* centre = nodeAt(nodes, middle, middle);
        EXPECT_EQ(corner->Parent, centre) << "side " << c.side;
        EXPECT_EQ(centre->Parent, nullptr);
        EXPECT_EQ(centre->size, c.square) << "side " << c.side;
        // The parent is not its own child, so a 7 x 7 square has 49 - 1 = 48 children.
        EXPECT_EQ(centre->Childs.size(), static_cast<std::size_t>(c.square * c.square - 1));
        EXPECT_EQ(nodes.size(), static_cast<std::size_t>(c.side * c.side)) << "children stay in the list";
        for (OrvaneNode* child : centre->Childs) {
            EXPECT_EQ(child->Parent, centre);
            EXPECT_LT(child->IndexX, c.square);
            EXPECT_LT(child->IndexZ, c.square);
        }
    }
}

TEST(MergeNodes, NodesOutsideTheFirstSquareStayPlainWhenNoFilledSquareFits) {
    BakeNodes nodes = drawnSector(filled(8));
    Tools::MergeNodes(nodes, 0.1f);
    // (0, 0) takes the 7 x 7 block; the next parentless node in list order, (0, 7), has no room for a square,
    // and no square forms along the edges left over.
    EXPECT_EQ(nodeAt(nodes, 3, 3)->size, 7);
    EXPECT_EQ(nodeAt(nodes, 0, 7)->Parent, nullptr);
    EXPECT_EQ(nodeAt(nodes, 0, 7)->size, 1);
    EXPECT_EQ(nodeAt(nodes, 7, 0)->Parent, nullptr);
    EXPECT_EQ(nodeAt(nodes, 7, 7)->Parent, nullptr);
    for (const auto& node : nodes) EXPECT_LE(node->size, 7);
}

TEST(MergeNodes, ASquareIsAcceptedOnlyWhenCompletelyFilled) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int centre;  // the centre cell on the diagonal
        int size;
    };
    const Case cases[] = {
        {"a lone 3 x 3 block stays 3 x 3", {"111..", "111..", "111..", ".....", "....."}, 1, 3},
        {"a 5 x 5 block short of its far corner stays 3 x 3", {"11111", "11111", "11111", "11111", "1111."}, 1, 3},
        {"a 5 x 5 block short of a middle cell of its edge", {"11111", "11111", "11111", "11111", "11.11"}, 1, 3},
        {"a full 5 x 5 block", {"11111", "11111", "11111", "11111", "11111"}, 2, 5},
    };
    for (const Case& c : cases) {
        BakeNodes nodes = drawnSector(c.rows);
        Tools::MergeNodes(nodes, 0.1f);
        OrvaneNode* centre = nodeAt(nodes, c.centre, c.centre);
        // A single empty cell rejects the 5 x 5, yet the 3 x 3 found before it is kept: its centre
        // is (1, 1) instead of (2, 2), with 8 children instead of 24.
        EXPECT_EQ(nodeAt(nodes, 0, 0)->Parent, centre) << c.name;
        EXPECT_EQ(centre->size, c.size) << c.name;
        EXPECT_EQ(centre->Childs.size(), static_cast<std::size_t>(c.size * c.size - 1)) << c.name;
    }
}

TEST(MergeNodes, OnlyNodesOfTheCornersLayerAndHeightJoin) {
    BakeNodes otherLayer = drawnSector({"111", "121", "111"});
    Tools::MergeNodes(otherLayer, 0.1f);
    EXPECT_EQ(nodeAt(otherLayer, 0, 0)->Parent, nullptr) << "the centre cell is of layer 2";

    for (float rise : {0.1f, 0.05f}) {
        BakeNodes nodes = drawnSector({"111", "111", "111"});
        // The corner stays at height 0, so the difference is exactly the rise; at 0.1 it equals
        // the window and is refused, at 0.05 it joins.
        nodeAt(nodes, 2, 0)->Y = rise;
        Tools::MergeNodes(nodes, 0.1f);
        bool merged = nodeAt(nodes, 0, 0)->Parent != nullptr;
        EXPECT_EQ(merged, rise < 0.1f) << "a rise of " << rise << " against a window of 0.1";
    }
}

TEST(SearchQuad, GivesTheSquaresNodesInListOrder) {
    BakeNodes nodes = drawnSector({"111", "111", "111"});
    SectorCells cells(nodes);
    // The reach of 1 counts cells to each side of the centre, so the square is 3 x 3.
    std::optional<std::vector<OrvaneNode*>> square = Tools::SearchQuad(*nodeAt(nodes, 1, 1), cells, 1, 0.1f);
    ASSERT_TRUE(square);
    ASSERT_EQ(square->size(), 9u);
    // The order is column by column, as the sector is listed, so the results can be matched index
    // by index.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ((*square)[i], nodes[i].get());
    EXPECT_FALSE(Tools::SearchQuad(*nodeAt(nodes, 0, 0), cells, 1, 0.1f)) << "cells outside the sector are empty";
}

}  // namespace
}  // namespace navigation
