/*
 * Divides the origin's negated signed distance by the direction's component along the normal; an
 * origin on the plane returns false.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

bool Plane::raycast(const Ray& ray, float& enter) const {
    float along = Vector3::dot(ray.direction, normal);
    float toPlane = -getDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
