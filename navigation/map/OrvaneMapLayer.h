#pragma once
// One navigation layer: how the search treats its nodes and how the bake treats hits on it.

#include <cstdint>
#include <optional>
#include <string>

namespace navigation {

struct OrvaneMapLayer {
    // 1 to 255; 0 stands for no layer.
    std::uint8_t Id = 0;
    std::optional<std::string> Name;
    // The search enters nodes of this layer only when set.
    bool IsWalkable = true;
    // Greatest height difference of a link from a node of this layer.
    float HeightWalkable = 1;
    // Bake: the down-ray column goes on below a hit of this layer.
    bool Transparent = true;
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    // Bake: hits of this layer make no node.
    bool ExcludeGraph = false;
    // Bake: a hit of this layer ends the column.
    bool Cut = false;
    // Factor on the search's step cost unless the request ignores cost.
    float Cost = 1;
    // Bake: a hit of this layer makes no node and projects its layer onto the hits below.
    bool ProjectionLower = false;
    // Bake: a projected layer does not replace this layer.
    bool IgnoreProjection = false;

    bool operator==(const OrvaneMapLayer&) const = default;
};

}  // namespace navigation
