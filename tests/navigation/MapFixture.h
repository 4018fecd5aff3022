#pragma once
// Small started maps for the navigation tests: records are given in id order, positioned at their cell.

#include "navigation/map/OrvaneMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace navigation::testing {

// A record at world (indexX, y, indexZ) in cell (indexX, indexZ); no links list when links is none.
inline OrvaneNodeFile record(std::uint32_t id, std::uint16_t indexX, std::uint16_t indexZ, float y,
                             std::uint8_t layer = 1,
                             std::optional<std::vector<std::uint32_t>> links = std::vector<std::uint32_t>{}) {
    OrvaneNodeFile r;
    r.Id = id;
    r.IndexX = indexX;
    r.IndexZ = indexZ;
    r.X = indexX;
    r.Y = y;
    r.Z = indexZ;
    r.Layer = layer;
    r.Links = std::move(links);
    return r;
}

inline OrvaneMapLayer layer(std::uint8_t id, bool walkable = true, float cost = 1) {
    OrvaneMapLayer l;
    l.Id = id;
    l.IsWalkable = walkable;
    l.Cost = cost;
    return l;
}

// A map started from the records, with a table of the given layers (by default one walkable layer 1).
inline std::unique_ptr<OrvaneMap> startedMap(std::vector<OrvaneNodeFile> records,
                                             std::vector<OrvaneMapLayer> layers = {layer(1)}) {
    auto map = std::make_unique<OrvaneMap>();
    map->Layers = std::make_unique<OrvaneMapLayerManager>(std::move(layers));
    map->SaveNode = std::move(records);
    Outcome started = map->Init();
    EXPECT_TRUE(started.Ok()) << started.Error();
    return map;
}

// A rectangle of cells 0..width-1 by 0..depth-1 with one node each on layer 1 at height 0, linked to its eight
// neighbours; ids run along x first.
inline std::vector<OrvaneNodeFile> gridRecords(int width, int depth) {
    auto idOf = [width](int x, int z) { return static_cast<std::uint32_t>(z * width + x + 1); };
    std::vector<OrvaneNodeFile> records;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            std::vector<std::uint32_t> links;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx;
                    int nz = z + dz;
                    if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width || nz >= depth) continue;
                    links.push_back(idOf(nx, nz));
                }
            }
            records.push_back(record(idOf(x, z), static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(z), 0, 1,
                                     std::move(links)));
        }
    }
    return records;
}

}  // namespace navigation::testing
