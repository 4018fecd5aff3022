// The search against a literal, unoptimised form of it (a sorted map of FIFO queues of copied paths, every link
// queued), over random graphs with repeated and backward links, ties, steps too steep, closed layers and budgets.

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/search/AStar.h"
#include "tests/navigation/MapFixture.h"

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

// A random graph of up to maxNodes nodes with a mask and two ends on it.
struct RandomCase {
    std::unique_ptr<OrvaneMap> map;
    NavigationMask mask;
    std::size_t start = 0, destination = 0;
};

// With emptyEntries some records have no links list, which leaves their entries of the node array empty, and
// layer 0, the layer of empty entries, is walkable and allowed, so paths may run into them.
RandomCase randomCase(std::mt19937& rng, int maxNodes, bool emptyEntries = false) {
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RandomCase c;
    const int count = uniform(2, maxNodes);
    std::vector<OrvaneNodeFile> records;
    for (int id = 1; id <= count; ++id) {
        std::vector<std::uint32_t> links;
        for (int k = uniform(1, 8); k > 0; --k) links.push_back(static_cast<std::uint32_t>(uniform(1, count)));
        // Small integer positions make equal priorities common.
        records.push_back(testing::record(static_cast<std::uint32_t>(id), static_cast<std::uint16_t>(uniform(0, 3)),
                                          static_cast<std::uint16_t>(uniform(0, 3)), 0.25f * uniform(0, 4),
                                          static_cast<std::uint8_t>(uniform(1, 3)), links));
        if (emptyEntries && uniform(0, 4) == 0) records.back().Links.reset();
    }
    std::vector<OrvaneMapLayer> layers = {testing::layer(1), testing::layer(2, uniform(0, 3) > 0, 2),
                                          testing::layer(3, true, 0.5f)};
    if (emptyEntries) layers.push_back(testing::layer(0));
    c.map = testing::startedMap(records, layers);
    if (emptyEntries) c.mask.AddLayer(0);
    c.mask.AddLayer(1);
    c.mask.AddLayer(2);
    if (uniform(0, 1) == 1) c.mask.AddLayer(3);
    c.mask.MaxLiftAngle = 0.25f * uniform(1, 4);
    c.mask.MaxIteration = uniform(0, 3) == 0 ? uniform(0, 8) : 1000;
    c.mask.IgnoreCost = uniform(0, 1) == 1;
    c.start = static_cast<std::size_t>(uniform(1, count));
    c.destination = static_cast<std::size_t>(uniform(1, count));
    return c;
}

ReferenceResult expectedFor(const RandomCase& c) {
    return referenceSearch(c.map->NodesArray()[c.start], c.map->NodesArray()[c.destination], *c.map->Layers, c.mask,
                           c.map->NodesArray());
}

// How the search's answer differs from the expected one; empty when it does not.
std::string difference(const RandomCase& c, const ReferenceResult& expected) {
    auto actual = c.map->AStar.FindPath(c.map->NodesArray()[c.start], c.map->NodesArray()[c.destination],
                                        c.map->Layers.get(), &c.mask, c.map->Graph());
    if ((actual != nullptr) != expected.found) return expected.found ? "no path" : "a path where none is";
    if (!actual) return "";
    if (actual->Status != expected.status) return "status";
    std::vector<std::uint32_t> route;
    for (const WorkNode& node : actual->GetList()) route.insert(route.begin(), node.Id);
    if (route != expected.route) return "route";
    if (actual->TotalCost != expected.totalCost) return "total cost";
    return "";
}

TEST(AStarReference, MatchesTheLiteralSearchOnRandomGraphs) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 1000; ++round) {
        RandomCase c = randomCase(rng, 40);
        EXPECT_EQ(difference(c, expectedFor(c)), "") << "round " << round;
    }
}

TEST(AStarReference, MatchesTheLiteralSearchWhenPathsRunIntoEmptyEntries) {
    std::mt19937 rng(31);
    for (int round = 0; round < 500; ++round) {
        RandomCase c = randomCase(rng, 40, true);
        EXPECT_EQ(difference(c, expectedFor(c)), "") << "round " << round;
    }
}

// Grids of 140 x 140 cells with a quarter of them walls, two layers of different cost and heights that make some
// steps too steep, searched from the first node to the last: the same path at the same cost as the literal search.
TEST(AStarReference, MatchesTheLiteralSearchOnLargeGridsWithObstacles) {
    constexpr int kSide = 140;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        std::vector<std::string> rows(kSide, std::string(kSide, '1'));
        std::vector<std::vector<float>> heights(kSide, std::vector<float>(kSide, 0));
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) {
                const unsigned roll = rng() % 8;
                if (roll < 2 && x > 0 && z > 0 && x < kSide - 1 && z < kSide - 1) rows[z][x] = '.';
                if (roll == 2) rows[z][x] = '2';
                heights[z][x] = 0.25f * static_cast<float>(rng() % 3);
            }
        }
        RandomCase c;
        const std::vector<OrvaneNodeFile> records = testing::drawnRecords(rows, heights);
        c.map = testing::startedMap(records, {testing::layer(1), testing::layer(2, true, 3)});
        c.mask.AddLayer(1);
        c.mask.AddLayer(2);
        c.mask.MaxIteration = kSide * kSide;
        c.mask.IgnoreCost = seed != 2;
        c.start = 1;
        c.destination = records.size();
        const ReferenceResult expected = expectedFor(c);
        ASSERT_TRUE(expected.found) << "seed " << seed;
        EXPECT_GT(expected.route.size(), static_cast<std::size_t>(kSide)) << "seed " << seed;
        EXPECT_EQ(difference(c, expected), "") << "seed " << seed;
    }
}

// Searches keep their working state per thread and reuse it from search to search, over graphs of every size.
TEST(AStarReference, ThreadsSearchingAtOnceEachFindTheLiteralSearchsPaths) {
    std::mt19937 rng(77);
    std::vector<RandomCase> cases;
    std::vector<ReferenceResult> expected;
    for (int i = 0; i < 300; ++i) {
        cases.push_back(randomCase(rng, i % 3 == 0 ? 400 : 40));
        expected.push_back(expectedFor(cases.back()));
    }
    constexpr int kThreads = 8;
    std::vector<std::vector<std::string>> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread takes the cases in its own order, so neighbours in time differ in size.
            std::vector<std::size_t> order(cases.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(t)));
            for (std::size_t i : order) {
                std::string why = difference(cases[i], expected[i]);
                if (!why.empty()) failures[static_cast<std::size_t>(t)].push_back(std::to_string(i) + ": " + why);
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[static_cast<std::size_t>(t)], std::vector<std::string>{});
}

}  // namespace
}  // namespace navigation
