/*
 * Runs the search on graphs of two to five nodes, small enough to work out each route, cost and
 * status by hand. A test builds a started map from records, whose ids serve as indices into the
 * node array, then searches it under a mask and reads the route back in start-first order.
 * Entering a node costs its squared distance to the destination, times the cost of its layer
 * unless that is ignored, and the queue is ordered by that step cost times the path's total. The
 * last test builds paths directly, without a map.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/AStar.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using testing::layer;
using testing::record;
using testing::startedMap;
using Ids = std::vector<std::uint32_t>;

// The path's node ids from the start to its last node.
Ids route(const Path& path) {
    Ids out;
    // GetList runs from the last node back to the start, so inserting at the front turns it round.
    for (const WorkNode& node : path.GetList()) out.insert(out.begin(), node.Id);
    return out;
}

NavigationMask maskOf(std::initializer_list<std::uint8_t> layers) {
    NavigationMask mask;
    for (std::uint8_t id : layers) mask.AddLayer(id);
    return mask;
}

// Start and destination are node ids used directly as indices, so they must exist in the map. A
// null result means no path, while a search that ran out of budget still returns one, marked
// NotFull.
std::shared_ptr<const Path> find(const OrvaneMap& map, std::uint32_t start, std::uint32_t destination,
                                 const NavigationMask& mask) {
    return map.AStar.FindPath(map.NodesArray()[start], map.NodesArray()[destination], map.Layers.get(), &mask,
                              map.Graph());
}

// The nodes lie 5 apart, yet the total is 0: a step is charged for the distance left after it, and
// node 2 is the destination.
TEST(AStar, DirectLinkCompletesOnTheSecondTakeAtNoCost) {
    auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 3, 4, 0, 1, Ids{1})});
    auto path = find(*map, 1, 2, maskOf({1}));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Status, PathStatus::Complete);
    EXPECT_EQ(route(*path), (Ids{1, 2}));
    EXPECT_EQ(path->TotalCost, 0.0);
}

TEST(AStar, StepsAreAllowedUpToMaxLiftAngle) {
    struct Case {
        std::string name;
        float height;
        bool entered;
    };
    // The mask keeps its default limit, which these cases pin at 0.5 inclusive. The downward case
    // shows that a drop is allowed as far as a rise.
    const Case cases[] = {{"level", 0, true},
                          {"exactly the lift", 0.5f, true},
                          {"a little more", 0.5001f, false},
                          {"the lift downward", -0.5f, true}};
    for (const Case& c : cases) {
        auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, c.height, 1, Ids{1})});
        auto path = find(*map, 1, 2, maskOf({1}));
        EXPECT_EQ(path != nullptr, c.entered) << c.name;
    }
}

TEST(AStar, EntersOnlyWalkableLayersOfTheMask) {
    // 1 -> 2 -> 4 is the straight way; 1 -> 3 -> 4 the detour. Node 2's layer varies.
    struct Case {
        std::string name;
        std::vector<OrvaneMapLayer> table;
        // The list only refers to its array, which lives as long as the cases below because they
        // are brace-initialised in place. A Case copied out of them would be left dangling.
        std::initializer_list<std::uint8_t> mask;
        Ids expected;
    };
    // Node 2 is at squared distance 1 from node 4 and node 3 at 26, giving priorities 1 and 676,
    // so the detour is taken only when node 2 may not be entered.
    const Case cases[] = {
        {"layer 2 open", {layer(1), layer(2)}, {1, 2}, {1, 2, 4}},
        {"layer 2 not walkable", {layer(1), layer(2, false)}, {1, 2}, {1, 3, 4}},
        {"layer 2 outside the mask", {layer(1), layer(2)}, {1}, {1, 3, 4}},
        {"layer 2 missing from the table", {layer(1)}, {1, 2}, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2, 3}), record(2, 1, 0, 0, 2, Ids{4}),
                               record(3, 1, 5, 0, 1, Ids{4}), record(4, 2, 0, 0, 1, Ids{})},
                              c.table);
        auto path = find(*map, 1, 4, maskOf(c.mask));
        ASSERT_NE(path, nullptr) << c.name;
        EXPECT_EQ(route(*path), c.expected) << c.name;
    }
}

TEST(AStar, LayerCostScalesStepCostsUnlessIgnored) {
    // One step to node 2 (squared distance 4 to the destination), then the destination itself (cost 0).
    struct Case {
        bool ignoreCost;
        float cost;
        double total;
    };
    // The second row gives 4 * 2 = 8 for the step to node 2 and 0 * 2 = 0 for the last one. In the
    // first row the same layer cost is ignored, leaving 4.
    const Case cases[] = {{true, 2, 4}, {false, 2, 8}, {false, 1, 4}, {false, 0.5f, 2}};
    for (const Case& c : cases) {
        auto map =
            startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, 0, 2, Ids{3}), record(3, 3, 0, 0, 2, Ids{})},
                       {layer(1), layer(2, true, c.cost)});
        NavigationMask mask = maskOf({1, 2});
        mask.IgnoreCost = c.ignoreCost;
        auto path = find(*map, 1, 3, mask);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->TotalCost, c.total) << c.ignoreCost << " " << c.cost;
    }
}

TEST(AStar, BudgetOfNAllowsNPlusOneExpansions) {
    // A chain 1 - 2 - 3 - 4 - 5 needs the expansions of 1 to 4 to reach 5.
    std::vector<OrvaneNodeFile> chain{record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, 0, 1, Ids{1, 3}),
                                      record(3, 2, 0, 0, 1, Ids{2, 4}), record(4, 3, 0, 0, 1, Ids{3, 5}),
                                      record(5, 4, 0, 0, 1, Ids{4})};
    struct Case {
        int maxIteration;
        PathStatus status;
        Ids route;
    };
    // The budget is checked after a node is expanded, so 0 still expands node 1 and ends there.
    // With 3, node 4 is expanded and 5 is queued but never taken; with 4, node 5 is taken and
    // completes the path before any expansion of its own.
    const Case cases[] = {
        {0, PathStatus::NotFull, {1}},
        {2, PathStatus::NotFull, {1, 2, 3}},
        {3, PathStatus::NotFull, {1, 2, 3, 4}},
        {4, PathStatus::Complete, {1, 2, 3, 4, 5}},
    };
    auto map = startedMap(chain);
    for (const Case& c : cases) {
        NavigationMask mask = maskOf({1});
        mask.MaxIteration = c.maxIteration;
        auto path = find(*map, 1, 5, mask);
        ASSERT_NE(path, nullptr) << c.maxIteration;
        EXPECT_EQ(path->Status, c.status) << c.maxIteration;
        EXPECT_EQ(route(*path), c.route) << c.maxIteration;
    }
}

TEST(AStar, ClosedNodesAreDroppedWithoutSpendingTheBudget) {
    // All three at the destination's spot, so every priority is 0 and the queue runs in order: 1, 2, then the
    // re-queued 1 (closed, dropped) before 3.
    auto map =
        startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 0, 0, 0, 1, Ids{1, 3}), record(3, 0, 0, 0, 1, Ids{})});
    NavigationMask mask = maskOf({1});
    // Expanding 1 and 2 brings the budget from 1 to -1, which ends the search before 3 is taken.
    mask.MaxIteration = 1;
    auto path = find(*map, 1, 3, mask);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Status, PathStatus::NotFull);
    // Now the two expansions leave 0. If dropping the closed 1 also cost a unit, the budget would
    // fall below 0 and 3 would not be reached.
    mask.MaxIteration = 2;
    path = find(*map, 1, 3, mask);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Status, PathStatus::Complete);
    EXPECT_EQ(route(*path), (Ids{1, 2, 3}));
}

TEST(AStar, EqualPrioritiesLeaveInLinkOrder) {
    // 2 and 3 lie equally far from the destination 4; whichever link comes first is expanded first and wins.
    for (const Ids& links : {Ids{2, 3}, Ids{3, 2}}) {
        // Both middle nodes are at squared distance 1 + 1 = 2, so both get priority 2 * 2 = 4. The
        // first one expanded queues node 4 at priority 0, ahead of the other.
        auto map = startedMap({record(1, 0, 0, 0, 1, links), record(2, 1, 1, 0, 1, Ids{4}),
                               record(3, 1, 3, 0, 1, Ids{4}), record(4, 2, 2, 0, 1, Ids{})});
        auto path = find(*map, 1, 4, maskOf({1}));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(route(*path), (Ids{1, links[0], 4}));
    }
}

TEST(AStar, NoPathOnceEveryReachableNodeIsClosed) {
    auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, 0, 1, Ids{1}), record(3, 5, 0, 0, 1, Ids{4}),
                           record(4, 6, 0, 0, 1, Ids{3})});
    EXPECT_EQ(find(*map, 1, 4, maskOf({1})), nullptr);
    // Without a mask no layer is allowed; without a table no layer is walkable.
    EXPECT_EQ(map->AStar.FindPath(map->NodesArray()[1], map->NodesArray()[2], map->Layers.get(), nullptr, map->Graph()),
              nullptr);
    // Nodes 1 and 2 are linked directly, so a null result here comes from the missing table and
    // not from the graph.
    NavigationMask mask = maskOf({1});
    EXPECT_EQ(map->AStar.FindPath(map->NodesArray()[1], map->NodesArray()[2], nullptr, &mask, map->Graph()), nullptr);
}

TEST(AStar, PathsShareTheirStartAndListLastNodeFirst) {
    WorkNode a(0, 0, 0, 0, 0, 0, 1, 1, 1);
    WorkNode b(0, 1, 0, 0, 1, 0, 2, 1, 1);
    WorkNode c(0, 2, 0, 0, 2, 0, 3, 1, 1);
    auto start = std::make_shared<Path>(a);
    auto left = start->AddStep(b, 1.5);
    auto right = start->AddStep(c, 0.5);
    // AddStep returns a new path that points back to the one it extends, so two branches can grow
    // from one start without copying it.
    EXPECT_EQ(left->PreviousSteps, start);
    EXPECT_EQ(right->PreviousSteps, start);
    auto longer = left->AddStep(c, 2);
    EXPECT_EQ(longer->TotalCost, 3.5);
    std::vector<WorkNode> list = longer->GetList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id, 3u);
    EXPECT_EQ(list[2].Id, 1u);
    // Paths compare by total cost, here 0.5 against 1.5, and the result is exactly -1, 0 or 1.
    EXPECT_EQ(right->CompareTo(*left), -1);
    EXPECT_EQ(left->CompareTo(*left), 0);
    EXPECT_EQ(longer->CompareTo(*right), 1);
}

}  // namespace
}  // namespace navigation
