#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/octree/PointOctree.h"

namespace navigation {
namespace {

using netclient::OrvaneVector3;
using netclient::Ray;
using Tree = PointOctree<int>;
using Node = Tree::Node;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void expectExact(const OrvaneVector3& actual, const OrvaneVector3& expected) {
    EXPECT_EQ(actual.X, expected.X);
    EXPECT_EQ(actual.Y, expected.Y);
    EXPECT_EQ(actual.Z, expected.Z);
}

std::vector<int> ids(const std::vector<std::pair<int, float>>& nearby) {
    std::vector<int> out;
    for (const auto& [id, sqr] : nearby) out.push_back(id);
    return out;
}

std::vector<int> objectIds(const Node& node) {
    std::vector<int> out;
    for (const auto& object : node.Objects()) out.push_back(object.Obj);
    return out;
}

// Item i at a distinct spot inside octant 3 (x, z above the centre, y not below) of a cube at the origin.
OrvaneVector3 inOctant3(int i) { return {1.0f + 0.1f * static_cast<float>(i), 1.0f, 1.0f}; }

TEST(PointOctree, NinthItemSplitsAndItemsMoveDownLastFirst) {
    Tree tree(10, OrvaneVector3::Zero, 5);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(tree.Add(i, inOctant3(i)));
    EXPECT_FALSE(tree.Root().HasChildren());
    EXPECT_EQ(objectIds(tree.Root()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    ASSERT_TRUE(tree.Add(8, inOctant3(8)));
    ASSERT_TRUE(tree.Root().HasChildren());
    EXPECT_TRUE(tree.Root().Objects().empty());
    const Node& child = tree.Root().Children()[3];
    EXPECT_EQ(child.SideLength(), 5.0f);
    expectExact(child.Center(), {2.5f, 2.5f, 2.5f});
    EXPECT_EQ(objectIds(child), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 8}));
    EXPECT_EQ(tree.GetAll(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 8}));

    // Half of 5 is below the minimum size: the child keeps any number of items.
    for (int i = 9; i < 30; ++i) ASSERT_TRUE(tree.Add(i, inOctant3(i % 9)));
    EXPECT_FALSE(tree.Root().Children()[3].HasChildren());
    EXPECT_EQ(tree.Root().Children()[3].Objects().size(), 30u);
    EXPECT_EQ(tree.Count(), 30);
}

TEST(PointOctree, MinimumSizeAboveInitialSizeIsReducedToIt) {
    // After one growth the root has side 20; it splits on the ninth item only when the minimum is 10, not 100.
    Tree tree(10, OrvaneVector3::Zero, 100);
    ASSERT_TRUE(tree.Add(0, {6, 1, 1}));
    EXPECT_EQ(tree.MaxBounds().Size().X, 20.0f);
    for (int i = 1; i < 9; ++i) ASSERT_TRUE(tree.Add(i, {static_cast<float>(i), 1, 1}));
    EXPECT_TRUE(tree.Root().HasChildren());
}

TEST(PointOctree, BestFitChildFollowsTheOctantBits) {
    struct Case {
        OrvaneVector3 position;
        int octant;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0},  // on every centre plane: low x, low z, high y
        {{0, 0, -1}, 0},   {{1, 1, -1}, 1},   {{-1, 1, 1}, 2},   {{1, 0, 1}, 3},
        {{-1, -1, -1}, 4}, {{1, -1, -1}, 5},  {{-1, -1, 1}, 6},  {{1, -1, 1}, 7},
        {{kNaN, 0, 0}, 1}, {{0, kNaN, 0}, 4}, {{0, 0, kNaN}, 2}, {{kNaN, kNaN, kNaN}, 7},
    };
    Node node(10, 1, OrvaneVector3::Zero);
    for (const Case& c : cases) {
        EXPECT_EQ(node.BestFitChild(c.position), c.octant)
            << c.position.X << ", " << c.position.Y << ", " << c.position.Z;
    }
}

TEST(PointOctree, OctantCentresFollowTheTable) {
    const OrvaneVector3 expected[] = {{-1, 1, -1},  {1, 1, -1},  {-1, 1, 1},  {1, 1, 1},
                                      {-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}};
    for (int i = 0; i < 8; ++i)
        expectExact(Node::OctantCenter({10, 20, 30}, 1, i), OrvaneVector3(10, 20, 30) + expected[i]);
}

TEST(PointOctree, GrowthDoublesTheRootTowardTheItem) {
    struct Case {
        std::string name;
        bool heldItem;
        OrvaneVector3 added;
        OrvaneVector3 center;
        int oldRootOctant;  // -1: the empty old root is dropped
    };
    const Case cases[] = {
        {"empty, +x", false, {600, 0, 0}, {500, 500, 500}, -1},
        {"held, +x", true, {600, 0, 0}, {500, 500, 500}, 4},
        {"held, -x", true, {-600, 0, 0}, {-500, 500, 500}, 5},
        {"held, -y -z", true, {0, -600, -600}, {500, -500, -500}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(1000, OrvaneVector3::Zero, 100);
        if (c.heldItem) {
            ASSERT_TRUE(tree.Add(1, {10, 10, 10}));
        }
        ASSERT_TRUE(tree.Add(2, c.added));
        EXPECT_EQ(tree.MaxBounds().Size().X, 2000.0f);
        expectExact(tree.MaxBounds().Center, c.center);
        if (c.oldRootOctant < 0) {
            EXPECT_FALSE(tree.Root().HasChildren());
            EXPECT_EQ(objectIds(tree.Root()), std::vector<int>{2});
            continue;
        }
        ASSERT_TRUE(tree.Root().HasChildren());
        const Node& oldRoot = tree.Root().Children()[c.oldRootOctant];
        expectExact(oldRoot.Center(), OrvaneVector3::Zero);
        EXPECT_EQ(oldRoot.SideLength(), 1000.0f);
        EXPECT_EQ(objectIds(oldRoot), std::vector<int>{1});
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(tree.Root().Children()[i].SideLength(), 1000.0f);
            expectExact(tree.Root().Children()[i].Center(), Node::OctantCenter(c.center, 500, i));
        }
        EXPECT_EQ(tree.Count(), 2);
    }
}

TEST(PointOctree, PositionsNoGrowthCanEncloseAreRefused) {
    const OrvaneVector3 refused[] = {
        {kNaN, 0, 0}, {0, kInf, 0}, {0, 0, -kInf}, {3.4e38f, 0, 0}, {0, -3.4e38f, 0},
    };
    for (const OrvaneVector3& position : refused) {
        Tree tree(1000, OrvaneVector3::Zero, 100);
        ASSERT_TRUE(tree.Add(1, {1, 1, 1}));
        EXPECT_FALSE(tree.Add(2, position));
        EXPECT_FALSE(tree.AddOrUpdate(1, position));
        EXPECT_FALSE(tree.Update(1, position));
        EXPECT_EQ(tree.Count(), 1);
        EXPECT_EQ(tree.GetAll(), std::vector<int>{1});
        EXPECT_EQ(tree.MaxBounds().Size().X, 1000.0f);
    }
    // Far but finite positions are still taken.
    Tree far(1000, OrvaneVector3::Zero, 100);
    EXPECT_TRUE(far.Add(1, {1e30f, -1e30f, 0}));
    EXPECT_EQ(ids(far.GetNearby({1e30f, -1e30f, 0}, 1)), std::vector<int>{1});

    // A root that cannot grow takes only what it already encloses.
    Tree flat(0, OrvaneVector3::Zero, 0);
    EXPECT_TRUE(flat.Add(1, OrvaneVector3::Zero));
    EXPECT_FALSE(flat.Add(2, {1, 0, 0}));
    EXPECT_EQ(flat.Count(), 1);
}

TEST(PointOctree, NearbyByPointIsInclusiveWithSquaredDistances) {
    Tree tree(1000, OrvaneVector3::Zero, 100);
    ASSERT_TRUE(tree.Add(1, {0, 10, 20}));
    ASSERT_TRUE(tree.Add(2, {30, 10, 10}));      // exactly 20 away
    ASSERT_TRUE(tree.Add(3, {30.01f, 10, 10}));  // just beyond
    auto nearby = tree.GetNearby(OrvaneVector3(10, 10, 10), 20);
    ASSERT_EQ(nearby.size(), 2u);
    EXPECT_EQ(nearby[0], std::make_pair(1, 200.0f));
    EXPECT_EQ(nearby[1], std::make_pair(2, 400.0f));
    EXPECT_TRUE(Tree(10, OrvaneVector3::Zero, 1).GetNearby(OrvaneVector3::Zero, 100).empty());
}

TEST(PointOctree, AnswersComeDepthFirstInOctantOrder) {
    Tree tree(10, OrvaneVector3::Zero, 1);
    // One item per octant, added from octant 7 down to 0, then a ninth in octant 0 to split the root.
    for (int i = 7; i >= 0; --i) ASSERT_TRUE(tree.Add(i, Node::OctantCenter(OrvaneVector3::Zero, 2.5f, i)));
    ASSERT_TRUE(tree.Add(8, {-2, 2, -2}));
    EXPECT_EQ(tree.GetAll(), (std::vector<int>{0, 8, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ids(tree.GetNearby(OrvaneVector3::Zero, 100)), (std::vector<int>{0, 8, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tree.GetNearby(Ray({-100, 0, 0}, {1, 0, 0}), 100), (std::vector<int>{0, 8, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(PointOctree, NearbyByRayMeasuresTheInfiniteLine) {
    Tree tree(10, OrvaneVector3::Zero, 1);
    ASSERT_TRUE(tree.Add(1, {3, 0.5f, 0}));   // 0.5 from the line
    ASSERT_TRUE(tree.Add(2, {3, 3, 0}));      // 3 from it
    ASSERT_TRUE(tree.Add(3, {-4, 0, 0.5f}));  // behind the origin, in a cube the ray reaches
    ASSERT_TRUE(tree.Add(4, {0, -1, 0}));     // exactly 1 away
    EXPECT_EQ(tree.GetNearby(Ray({-2, 0, 0}, {1, 0, 0}), 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(tree.GetNearby(Ray({-2, 0, 0}, {1, 0, 0}), 0.25f), std::vector<int>{});
    // A ray that starts beyond the cube and points away from it culls everything.
    EXPECT_EQ(tree.GetNearby(Ray({20, 0, 0}, {1, 0, 0}), 1), std::vector<int>{});
    // A ray along y, its origin on the widened cube's x face: the undefined slab does not reject.
    Tree edge(10, OrvaneVector3::Zero, 1);
    ASSERT_TRUE(edge.Add(5, {-5, 0, 0}));
    EXPECT_EQ(edge.GetNearby(Ray({-6, -100, 0}, {0, 1, 0}), 1), std::vector<int>{5});
}

TEST(PointOctree, RemovalMergesChildrenLastFirstIntoTheParent) {
    Tree tree(10, OrvaneVector3::Zero, 1);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tree.Add(i, {-1, 1, -1.0f - static_cast<float>(i) * 0.1f}));  // octant 0
    for (int i = 4; i < 9; ++i) ASSERT_TRUE(tree.Add(i, {1, -1, 1.0f + static_cast<float>(i) * 0.1f}));   // octant 7
    ASSERT_TRUE(tree.Root().HasChildren());
    EXPECT_EQ(objectIds(tree.Root().Children()[0]), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(objectIds(tree.Root().Children()[7]), (std::vector<int>{7, 6, 5, 4, 8}));

    ASSERT_TRUE(tree.Remove(5));
    EXPECT_FALSE(tree.Root().HasChildren());
    EXPECT_EQ(objectIds(tree.Root()), (std::vector<int>{0, 1, 2, 3, 8, 4, 6, 7}));
    EXPECT_EQ(tree.Count(), 8);
}

TEST(PointOctree, NoMergeWhileAChildHasChildren) {
    Tree tree(20, OrvaneVector3::Zero, 5);
    ASSERT_TRUE(tree.Add(100, {-5, 5, -5}));  // octant 0
    // Nine items deep in octant 3 split the root and then that octant.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(tree.Add(i, {2 + 0.1f * static_cast<float>(i), 2, 2}));
    ASSERT_TRUE(tree.Root().Children()[3].HasChildren());
    // The root's direct children now hold no item at all; merging would drop the deep ones.
    ASSERT_TRUE(tree.Remove(100));
    EXPECT_TRUE(tree.Root().HasChildren());
    EXPECT_EQ(tree.GetAll().size(), 9u);
    // Down to eight: octant 3 merges, and the root after it on the same removal.
    ASSERT_TRUE(tree.Remove(0));
    EXPECT_FALSE(tree.Root().HasChildren());
    EXPECT_EQ(tree.GetAll(), (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(tree.Count(), 8);
}

TEST(PointOctree, RootShrinksOneLevelPerRemovalDownToTheInitialSize) {
    Tree tree(10, OrvaneVector3::Zero, 5);
    ASSERT_TRUE(tree.Add(1, {1, 1, 1}));
    ASSERT_TRUE(tree.Add(2, {50, 1, 1}));
    EXPECT_EQ(tree.MaxBounds().Size().X, 80.0f);
    ASSERT_TRUE(tree.Remove(2));
    const float expectedSides[] = {40, 20, 10, 10};
    for (float side : expectedSides) {
        SCOPED_TRACE(side);
        EXPECT_EQ(tree.MaxBounds().Size().X, side);
        ASSERT_TRUE(tree.Add(3, {1, 1, 1}));
        ASSERT_TRUE(tree.Remove(3));
    }
    EXPECT_EQ(tree.MaxBounds().Size().X, 10.0f);
    EXPECT_TRUE(tree.MaxBounds().Contains({1, 1, 1}));
    EXPECT_EQ(ids(tree.GetNearby(OrvaneVector3(1, 1, 1), 0)), std::vector<int>{1});
}

TEST(PointOctree, AddOrUpdateMovesAStoredItemAndAddsANewOne) {
    Tree tree(100, OrvaneVector3::Zero, 1);
    ASSERT_TRUE(tree.Add(1, {0, 10, 20}));
    ASSERT_TRUE(tree.AddOrUpdate(1, {0, 10, 20}));  // moved to where it already was
    EXPECT_EQ(tree.Count(), 1);
    ASSERT_TRUE(tree.AddOrUpdate(1, {-30, 0, 0}));
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_TRUE(tree.GetNearby(OrvaneVector3(0, 10, 20), 1).empty());
    EXPECT_EQ(ids(tree.GetNearby(OrvaneVector3(-30, 0, 0), 1)), std::vector<int>{1});
    ASSERT_TRUE(tree.AddOrUpdate(2, {5, 5, 5}));
    EXPECT_EQ(tree.Count(), 2);
    ASSERT_TRUE(tree.Update(3, {6, 6, 6}));  // an absent item is simply added
    ASSERT_TRUE(tree.Update(2, {7, 7, 7}));
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(ids(tree.GetNearby(OrvaneVector3(7, 7, 7), 0)), std::vector<int>{2});
}

TEST(PointOctree, RemoveAtAPositionSearchesOnlyItsPath) {
    Tree tree(10, OrvaneVector3::Zero, 5);
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(tree.Add(i, inOctant3(i)));
    ASSERT_TRUE(tree.Root().HasChildren());
    EXPECT_FALSE(tree.Remove(4, {-1, -1, -1}));  // another octant
    EXPECT_FALSE(tree.Remove(4, {100, 0, 0}));   // outside the root
    EXPECT_FALSE(tree.Remove(42));
    EXPECT_EQ(tree.Count(), 9);
    EXPECT_TRUE(tree.Remove(4, {2, 2, 2}));  // the same octant, not the same spot
    EXPECT_EQ(tree.Count(), 8);
}

TEST(PointOctree, ItemsCompareByTheirOwnEquality) {
    struct Unit {
        std::string uid;
        bool operator==(const Unit&) const = default;
    };
    PointOctree<Unit> tree(1000, OrvaneVector3::Zero, 100);
    ASSERT_TRUE(tree.Add(Unit{}, {0, 10, 20}));
    ASSERT_TRUE(tree.AddOrUpdate(Unit{}, {0, 10, 20}));
    ASSERT_TRUE(tree.Add(Unit{"b"}, {0, 10, 20}));
    EXPECT_EQ(tree.GetNearby(OrvaneVector3(10, 10, 10), 20).size(), 2u);
    EXPECT_TRUE(tree.Remove(Unit{"b"}));
    EXPECT_FALSE(tree.Remove(Unit{"b"}));
    EXPECT_TRUE(tree.Remove(Unit{}));
    EXPECT_EQ(tree.Count(), 0);
}

}  // namespace
}  // namespace navigation
