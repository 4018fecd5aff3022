#pragma once

namespace navigation {

// How a path request checks for a straight grid line before it searches.
enum class PreLinerType : int {
    Off = 0,
    OneLayer = 1,
    UseMask = 2,
};

}  // namespace navigation
