#pragma once
// One point of a wire's route: a world position and the surface normal stored with it.

#include <vector>

#include "engine/math/Vector3.h"

namespace editor {

struct RoutePoint {
    engine::Vector3 point;
    engine::Vector3 normal;
};

// A stretch of the route: frozen between two waypoints, or the working stretch being aimed.
struct RouteSegment {
    std::vector<RoutePoint> allPointsDatas;
};

}  // namespace editor
