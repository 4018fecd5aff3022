// Throughput of path requests served by worker tasks on the 90,000-node grid, by worker count: a batch of requests
// between random cells is queued and the map pumped until every answer is back.

#include <map>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/navigation/GridMap.h"
#include "engine/platform/TaskRunner.h"
#include "navigation/map/OrvaneMap.h"

namespace {

using navigation::bench::isWall;
using navigation::bench::kSide;

constexpr int kBatch = 64;

// One started grid map per worker count, its workers on a runner of as many threads.
navigation::OrvaneMap& mapWithWorkers(int workers) {
    static std::map<int, std::unique_ptr<navigation::OrvaneMap>> maps;
    std::unique_ptr<navigation::OrvaneMap>& map = maps[workers];
    if (!map) {
        navigation::NavigationConfig config;
        config.ParallelWorkerCount = workers;
        config.QueueLimit = kBatch;
        config.Runner = std::make_shared<engine::TaskRunner>(workers);
        map = navigation::bench::makeGridMap(config);
    }
    return *map;
}

std::vector<netclient::OrvaneVector3> randomCells(int count) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> coordinate(0, kSide - 1);
    std::vector<netclient::OrvaneVector3> cells;
    while (static_cast<int>(cells.size()) < count) {
        int x = coordinate(rng);
        int z = coordinate(rng);
        if (!isWall(x, z)) cells.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
    }
    return cells;
}

void PathRequestsByWorkers(benchmark::State& state) {
    navigation::OrvaneMap& map = mapWithWorkers(static_cast<int>(state.range(0)));
    navigation::NavigationMask mask;
    mask.AddLayer(1);
    mask.MaxIteration = kSide * kSide;
    mask.IgnoreCash = true;  // every request is searched
    mask.PreLiner = navigation::PreLinerType::Off;
    const std::vector<netclient::OrvaneVector3> ends = randomCells(2 * kBatch);
    int answered = 0;
    for (auto _ : state) {
        answered = 0;
        for (int i = 0; i < kBatch; ++i) {
            if (!map.GetPath(
                    ends[2 * i], ends[2 * i + 1], [&answered](const navigation::OrvanePath&) { ++answered; }, &mask)) {
                state.SkipWithError("request refused");
                return;
            }
        }
        while (answered < kBatch) map.Update();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBatch);
}
BENCHMARK(PathRequestsByWorkers)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
