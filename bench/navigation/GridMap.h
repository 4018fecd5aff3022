#pragma once
// The benchmarks' square grid maps with walls: 300 x 300 (90,000 nodes) unless a side is given.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "navigation/map/OrvaneMap.h"

namespace navigation::bench {

constexpr int kSide = 300;

// Walls at a quarter, half and three quarters across leave a gap of 5 cells at alternating ends, so the path must
// wind.
inline bool isWall(int x, int z, int side = kSide) {
    if (x == side / 4 || x == 3 * side / 4) return z < side - 5;
    if (x == side / 2) return z >= 5;
    return false;
}

inline std::uint32_t idOf(int x, int z, int side = kSide) { return static_cast<std::uint32_t>(z * side + x + 1); }

// Every cell is a record (walls too, so ids stay dense); walls have no links and nothing links to them. Aborts
// when the map does not start.
inline std::unique_ptr<OrvaneMap> makeGridMap(std::optional<NavigationConfig> config = std::nullopt, int side = kSide) {
    auto built = std::make_unique<OrvaneMap>();
    OrvaneMapLayer floor;
    floor.Id = 1;
    built->Layers = std::make_unique<OrvaneMapLayerManager>(std::vector{floor});
    std::vector<OrvaneNodeFile> records;
    records.reserve(static_cast<std::size_t>(side) * side);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            OrvaneNodeFile record;
            record.Id = idOf(x, z, side);
            record.Layer = 1;
            record.IndexX = static_cast<std::uint16_t>(x);
            record.IndexZ = static_cast<std::uint16_t>(z);
            record.X = static_cast<float>(x);
            record.Z = static_cast<float>(z);
            if (!isWall(x, z, side)) {
                record.Links.emplace();
                for (int dz = -1; dz <= 1; ++dz) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx;
                        int nz = z + dz;
                        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= side || nz >= side) continue;
                        if (isWall(nx, nz, side)) continue;
                        record.Links->push_back(idOf(nx, nz, side));
                    }
                }
            }
            records.push_back(std::move(record));
        }
    }
    built->SaveNode = std::move(records);
    if (!built->Init(std::move(config)).ok()) std::abort();
    return built;
}

}  // namespace navigation::bench
