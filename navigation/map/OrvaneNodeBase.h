#pragma once

#include <cstdint>

namespace navigation {

// What every form of a navigation node has: its layer, its grid cell and its world position.
struct OrvaneNodeBase {
    std::uint8_t Layer = 0;
    std::uint16_t IndexX = 0;
    std::uint16_t IndexZ = 0;
    float X = 0;
    float Y = 0;
    float Z = 0;

    bool operator==(const OrvaneNodeBase&) const = default;
};

}  // namespace navigation
