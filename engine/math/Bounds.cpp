#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

bool Bounds::intersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the largest entry and the smallest exit over the axes.
    Vector3 lo = min();
    Vector3 hi = max();
    float enter = 0.0f;
    float exit = math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: 0 * infinity would give NaN on its planes, so decide by position.
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    distance = enter;
    return true;
}

}  // namespace engine
