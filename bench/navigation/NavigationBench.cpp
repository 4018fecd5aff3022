// Path search across a 300 x 300 grid map with walls, and nearest-node queries on it.

#include "bench/navigation/GridMap.h"
#include "navigation/map/OrvaneMap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using navigation::bench::idOf;
using navigation::bench::kSide;

// Built on the first call and shared by both benchmarks. Each calls it ahead of its timed loop, so
// building 90,000 nodes is not measured.
const navigation::OrvaneMap& gridMap() {
    static const std::unique_ptr<navigation::OrvaneMap> map = navigation::bench::makeGridMap();
    return *map;
}

void CrossGridPath(benchmark::State& state) {
    const navigation::OrvaneMap& map = gridMap();
    navigation::NavigationMask mask;
    mask.AddLayer(1);
    // Allows as many iterations as the map has cells, because the winding route makes the search
    // visit much of the grid.
    mask.MaxIteration = kSide * kSide;
    // Nodes are indexed by id, and ids start at 1: the corners are 1 and 299 * 300 + 299 + 1 =
    // 90,000. Going from corner to corner leads through the gaps of all three walls.
    const navigation::WorkNode& start = map.NodesArray()[idOf(0, 0)];
    const navigation::WorkNode& end = map.NodesArray()[idOf(kSide - 1, kSide - 1)];
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = map.AStar.FindPath(start, end, map.Layers.get(), &mask, map.NodesArray());
        // A missing or partial path would give a time for a different amount of work, so the
        // benchmark reports an error instead.
        if (!path || path->Status != navigation::PathStatus::Complete) {
            state.SkipWithError("no complete path");
            return;
        }
        length = path->GetList().size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["path_nodes"] = static_cast<double>(length);
}
BENCHMARK(CrossGridPath)->Unit(benchmark::kMillisecond);

void NearestNode(benchmark::State& state) {
    const navigation::OrvaneMap& map = gridMap();
    std::mt19937 rng(7);
    // Coordinates fall between the nodes as well as on them and stay inside the grid, from 0 to
    // 299. The 4,096 positions are drawn beforehand from a fixed seed and used in turn.
    std::uniform_real_distribution<float> coordinate(0, kSide - 1);
    std::vector<netclient::OrvaneVector3> positions;
    for (int i = 0; i < 4096; ++i) positions.emplace_back(coordinate(rng), 0.5f, coordinate(rng));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.SearchNode(positions[i++ % positions.size()]).Id);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(NearestNode);

}  // namespace
