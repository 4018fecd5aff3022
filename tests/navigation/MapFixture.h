#pragma once
// Small started maps for the navigation tests: records are given in id order, positioned at their cell.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/map/OrvaneMap.h"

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
                                             std::vector<OrvaneMapLayer> layers = {layer(1)},
                                             std::optional<NavigationConfig> config = std::nullopt) {
    auto map = std::make_unique<OrvaneMap>();
    map->Layers = std::make_unique<OrvaneMapLayerManager>(std::move(layers));
    map->SaveNode = std::move(records);
    engine::Result<> started = map->Init(std::move(config));
    EXPECT_TRUE(started.ok()) << started.error();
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

// A map drawn as rows of cells, row r at IndexZ r and column c at IndexX c: a digit is a node of that layer at
// height heights[r][c] (0 without heights), '.' an empty cell. Ids run in reading order; every node links to the
// nodes of its eight neighbouring cells, whatever their layer.
inline std::vector<OrvaneNodeFile> drawnRecords(const std::vector<std::string>& rows,
                                                const std::vector<std::vector<float>>& heights = {}) {
    auto at = [&](int x, int z) -> char {
        if (z < 0 || z >= static_cast<int>(rows.size()) || x < 0 || x >= static_cast<int>(rows[z].size())) return '.';
        return rows[z][x];
    };
    std::vector<std::vector<std::uint32_t>> ids(rows.size());
    std::uint32_t next = 1;
    for (std::size_t z = 0; z < rows.size(); ++z) {
        for (char cell : rows[z]) ids[z].push_back(cell == '.' ? 0 : next++);
    }
    std::vector<OrvaneNodeFile> records;
    for (int z = 0; z < static_cast<int>(rows.size()); ++z) {
        for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
            if (at(x, z) == '.') continue;
            std::vector<std::uint32_t> links;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx != 0 || dz != 0) && at(x + dx, z + dz) != '.') links.push_back(ids[z + dz][x + dx]);
                }
            }
            float y = heights.empty() ? 0 : heights[z][x];
            records.push_back(record(ids[z][x], static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(z), y,
                                     static_cast<std::uint8_t>(at(x, z) - '0'), std::move(links)));
        }
    }
    return records;
}

}  // namespace navigation::testing
