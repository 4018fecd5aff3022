// Path search across a 300 x 300 grid map with walls, and nearest-node queries on it.

#include "navigation/map/OrvaneMap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 300;

// Walls at x = 75, 150 and 225 leave a gap of 5 cells at alternating ends, so the path must wind.
bool isWall(int x, int z) {
    if (x == 75 || x == 225) return z < kSide - 5;
    if (x == 150) return z >= 5;
    return false;
}

std::uint32_t idOf(int x, int z) { return static_cast<std::uint32_t>(z * kSide + x + 1); }

// Every cell is a record (walls too, so ids stay dense); walls have no links and nothing links to them.
navigation::OrvaneMap& gridMap() {
    static navigation::OrvaneMap* map = [] {
        auto* built = new navigation::OrvaneMap();
        navigation::OrvaneMapLayer floor;
        floor.Id = 1;
        built->Layers = std::make_unique<navigation::OrvaneMapLayerManager>(std::vector{floor});
        std::vector<navigation::OrvaneNodeFile> records;
        records.reserve(kSide * kSide);
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) {
                navigation::OrvaneNodeFile record;
                record.Id = idOf(x, z);
                record.Layer = 1;
                record.IndexX = static_cast<std::uint16_t>(x);
                record.IndexZ = static_cast<std::uint16_t>(z);
                record.X = static_cast<float>(x);
                record.Z = static_cast<float>(z);
                if (!isWall(x, z)) {
                    record.Links.emplace();
                    for (int dz = -1; dz <= 1; ++dz) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            int nx = x + dx;
                            int nz = z + dz;
                            if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= kSide || nz >= kSide) continue;
                            if (isWall(nx, nz)) continue;
                            record.Links->push_back(idOf(nx, nz));
                        }
                    }
                }
                records.push_back(std::move(record));
            }
        }
        built->SaveNode = std::move(records);
        if (!built->Init().Ok()) std::abort();
        return built;
    }();
    return *map;
}

void CrossGridPath(benchmark::State& state) {
    const navigation::OrvaneMap& map = gridMap();
    navigation::NavigationMask mask;
    mask.AddLayer(1);
    mask.MaxIteration = kSide * kSide;
    const navigation::WorkNode& start = map.NodesArray()[idOf(0, 0)];
    const navigation::WorkNode& end = map.NodesArray()[idOf(kSide - 1, kSide - 1)];
    std::size_t length = 0;
    for (auto _ : state) {
        auto path = map.AStar.FindPath(start, end, map.Layers.get(), &mask, map.NodesArray());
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
