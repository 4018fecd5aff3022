#pragma once
// The grid index of a started map: for each cell (IndexX, IndexZ), the ids of the records in it in record order.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace navigation {

class GridIndex {
public:
    void Add(std::uint16_t indexX, std::uint16_t indexZ, std::uint32_t id) {
        cells_[Key(indexX, indexZ)].push_back(id);
    }
    // The ids of a cell, or none when no record lies in it.
    const std::vector<std::uint32_t>* Find(std::uint16_t indexX, std::uint16_t indexZ) const {
        auto it = cells_.find(Key(indexX, indexZ));
        return it == cells_.end() ? nullptr : &it->second;
    }
    std::size_t CellCount() const { return cells_.size(); }

private:
    static std::uint32_t Key(std::uint16_t indexX, std::uint16_t indexZ) {
        return static_cast<std::uint32_t>(indexX) << 16 | indexZ;
    }

    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> cells_;
};

}  // namespace navigation
