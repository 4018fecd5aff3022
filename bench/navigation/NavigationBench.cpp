// Path search corner to corner across grid maps with walls of 10,000, 90,000 and 360,000 nodes (scripts/bench
// compares the growth with n log n), and nearest-node queries on the 300 x 300 one.

#include <map>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/navigation/GridMap.h"
#include "navigation/map/OrvaneMap.h"

namespace {

using navigation::bench::idOf;
using navigation::bench::kSide;

// Built on first use and kept for the whole run, one map per side, so the library's repeated calls
// of a benchmark function don't pay for building again. References stay valid because adding to a
// std::map moves no entry.
const navigation::OrvaneMap& gridMap(int side = kSide) {
    static std::map<int, std::unique_ptr<navigation::OrvaneMap>> maps;
    std::unique_ptr<navigation::OrvaneMap>& map = maps[side];
    if (!map) map = navigation::bench::makeGridMap(std::nullopt, side);
    return *map;
}

void CrossGridPath(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const navigation::OrvaneMap& map = gridMap(side);
    navigation::NavigationMask mask;
    mask.AddLayer(1);
    // One iteration per cell, 10,000 at side 100, so the limit grows with the map.
    mask.MaxIteration = side * side;
    // The node array is indexed by id, and ids start at 1: at side 100 the corners are 1 and
    // 10,000.
    const navigation::WorkNode& start = map.NodesArray()[idOf(0, 0, side)];
    const navigation::WorkNode& end = map.NodesArray()[idOf(side - 1, side - 1, side)];
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = map.AStar.FindPath(start, end, map.Layers.get(), &mask, map.Graph());
        // An incomplete path ends the run as an error, since a search that stopped early would
        // pass for a fast one.
        if (!path || path->Status != navigation::PathStatus::Complete) {
            state.SkipWithError("no complete path");
            return;
        }
        length = path->GetList().size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["path_nodes"] = static_cast<double>(length);
}
BENCHMARK(CrossGridPath)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void NearestNode(benchmark::State& state) {
    const navigation::OrvaneMap& map = gridMap();
    // The fixed seed gives every run the same 4,096 positions, drawn before the loop so that
    // random number generation isn't timed.
    std::mt19937 rng(7);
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
