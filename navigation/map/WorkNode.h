#pragma once
// The run-time value of a navigation node, copied freely by the line walks and the search.

#include <cstdint>
#include <span>

namespace navigation {

struct WorkNode {
    // The merge-square parent's id, 0 for none.
    std::uint32_t Parent = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;
    std::uint16_t IndexX = 0;
    std::uint16_t IndexZ = 0;
    std::uint32_t Id = 0;
    // Linked node ids in visiting order. A view of the started map's link storage: valid while that map lives.
    std::span<const std::uint32_t> Links;
    std::uint8_t Layer = 0;
    std::uint8_t Size = 0;

    WorkNode() = default;
    WorkNode(std::uint32_t parent, float x, float y, float z, std::uint16_t indexX, std::uint16_t indexZ,
             std::uint32_t id, std::uint8_t layer, std::uint8_t size)
        : Parent(parent), X(x), Y(y), Z(z), IndexX(indexX), IndexZ(indexZ), Id(id), Layer(layer), Size(size) {}
};

}  // namespace navigation
