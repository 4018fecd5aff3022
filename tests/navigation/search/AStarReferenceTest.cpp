// The search against a literal, unoptimised form of it (a sorted map of FIFO queues of copied paths, every link
// queued), over random graphs with repeated and backward links, ties, steps too steep, closed layers and budgets.

#include "navigation/search/AStar.h"

#include "tests/navigation/MapFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace navigation {
namespace {

// A NotFull result counts as found too, with the route to the last expanded node; found stays
// false when the queue runs dry.
struct ReferenceResult {
    bool found = false;
    PathStatus status = PathStatus::None;
    std::vector<std::uint32_t> route;  // start first
    double totalCost = 0;
};

struct ReferencePath {
    std::vector<std::uint32_t> route;
    WorkNode last;
    double totalCost = 0;
};

// Takes the path with the lowest priority, oldest first among equals, and queues an extended copy
// for every link it may follow. The ids in links index graph directly.
ReferenceResult referenceSearch(const WorkNode& start, const WorkNode& destination, const OrvaneMapLayerManager& layers,
                                const NavigationMask& mask, const std::vector<WorkNode>& graph) {
    std::set<std::uint32_t> closed;
    std::map<double, std::deque<ReferencePath>> queue;
    queue[0].push_back({{start.Id}, start, 0});
    int budget = mask.MaxIteration;
    while (!queue.empty()) {
        auto lowest = queue.begin();
        ReferencePath path = lowest->second.front();
        lowest->second.pop_front();
        // Empty buckets must go, or begin() would lead to a deque with no front on the next turn.
        if (lowest->second.empty()) queue.erase(lowest);
        // A node can be queued several times before it is first expanded; the later copies end
        // here, ahead of the budget count.
        if (closed.count(path.last.Id) != 0) continue;
        // The destination is recognised when taken, not when queued, so a budget that runs out in
        // between still gives NotFull.
        if (path.last.Id == destination.Id) return {true, PathStatus::Complete, path.route, path.totalCost};
        closed.insert(path.last.Id);
        std::set<std::uint32_t> seen;
        for (std::uint32_t link : path.last.Links) {
            const WorkNode& next = graph[link];
            if (!mask.Masks.Contains(next.Layer) || seen.count(next.Id) != 0) continue;
            if (std::fabs(path.last.Y - next.Y) > mask.MaxLiftAngle) continue;
            std::optional<OrvaneMapLayer> layer = layers.GetById(next.Layer);
            if (!layer || !layer->IsWalkable) continue;
            seen.insert(next.Id);
            // The differences and their sum are floats, widened afterwards. The step is priced by
            // the squared distance from the entered node to the destination, so entering the
            // destination costs 0.
            float dx = next.X - destination.X;
            float dy = next.Y - destination.Y;
            float dz = next.Z - destination.Z;
            double stepCost = (dx * dx + dy * dy) + dz * dz;
            if (!mask.IgnoreCost) stepCost *= layer->Cost;
            ReferencePath extended{path.route, next, path.totalCost + stepCost};
            extended.route.push_back(next.Id);
            // The priority is the step cost times the new total: a step of 4 onto a total of 2
            // gives 4 * 6 = 24. The destination gets 0.
            queue[stepCost * extended.totalCost].push_back(extended);
        }
        // Counted after the expansion, so a budget of 0 still expands the start and returns it
        // alone.
        if (--budget < 0) return {true, PathStatus::NotFull, path.route, path.totalCost};
    }
    return {};
}

TEST(AStarReference, MatchesTheLiteralSearchOnRandomGraphs) {
    // The fixed seed repeats the same graphs, so a reported round can be run again.
    std::mt19937 rng(2024);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 1000; ++round) {
        const int count = uniform(2, 40);
        std::vector<OrvaneNodeFile> records;
        for (int id = 1; id <= count; ++id) {
            std::vector<std::uint32_t> links;
            // Links may repeat, point back or name the node itself.
            for (int k = uniform(1, 8); k > 0; --k) links.push_back(static_cast<std::uint32_t>(uniform(1, count)));
            // Small integer positions make equal priorities common.
            records.push_back(testing::record(static_cast<std::uint32_t>(id), static_cast<std::uint16_t>(uniform(0, 3)),
                                              static_cast<std::uint16_t>(uniform(0, 3)), 0.25f * uniform(0, 4),
                                              static_cast<std::uint8_t>(uniform(1, 3)), links));
        }
        auto map = testing::startedMap(
            records, {testing::layer(1), testing::layer(2, uniform(0, 3) > 0, 2), testing::layer(3, true, 0.5f)});
        NavigationMask mask;
        mask.AddLayer(1);
        mask.AddLayer(2);
        if (uniform(0, 1) == 1) mask.AddLayer(3);
        mask.MaxLiftAngle = 0.25f * uniform(1, 4);
        // At most 40 nodes can be expanded, so 1000 never runs out; about a quarter of the rounds
        // draw a tight budget instead.
        mask.MaxIteration = uniform(0, 3) == 0 ? uniform(0, 8) : 1000;
        mask.IgnoreCost = uniform(0, 1) == 1;
        const WorkNode& start = map->NodesArray()[static_cast<std::size_t>(uniform(1, count))];
        const WorkNode& destination = map->NodesArray()[static_cast<std::size_t>(uniform(1, count))];

        ReferenceResult expected = referenceSearch(start, destination, *map->Layers, mask, map->NodesArray());
        auto actual = map->AStar.FindPath(start, destination, map->Layers.get(), &mask, map->NodesArray());
        ASSERT_EQ(actual != nullptr, expected.found) << "round " << round;
        if (!actual) continue;
        EXPECT_EQ(actual->Status, expected.status) << "round " << round;
        std::vector<std::uint32_t> route;
        for (const WorkNode& node : actual->GetList()) route.insert(route.begin(), node.Id);
        EXPECT_EQ(route, expected.route) << "round " << round;
        // Exact comparison works because the positions are multiples of 0.25 and the layer costs
        // powers of two, so no sum is rounded.
        EXPECT_EQ(actual->TotalCost, expected.totalCost) << "round " << round;
    }
}

}  // namespace
}  // namespace navigation
