// Throughput of path requests served by worker tasks on the 90,000-node grid, by worker count. Requests between
// random cells are kept queued: each answer queues the next request, so the workers never run dry, as they do not
// in a game whose agents keep asking, and a few long searches at the end of a batch do not leave the other workers
// idle. One iteration is one round of the requests' answers.

#include <functional>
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
    int queued = 0;
    int answered = 0;
    bool refill = true;
    std::function<void(const navigation::OrvanePath&)> onAnswer;
    auto queueNext = [&] {
        const int pair = queued % kBatch;
        if (map.GetPath(ends[2 * pair], ends[2 * pair + 1], onAnswer, &mask)) ++queued;
    };
    onAnswer = [&](const navigation::OrvanePath&) {
        ++answered;
        if (refill) queueNext();
    };
    for (int i = 0; i < kBatch; ++i) queueNext();
    if (queued != kBatch) {
        state.SkipWithError("request refused");
        return;
    }
    for (auto _ : state) {
        const int round = answered + kBatch;
        while (answered < round) map.Update();
    }
    // The callbacks refer to this run's counters: every request is answered before they go.
    refill = false;
    while (answered < queued) map.Update();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kBatch);
}
BENCHMARK(PathRequestsByWorkers)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
