#pragma once
// A half-line from origin along a unit direction.

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    // direction is normalised here (a zero direction stays zero), so getPoint's t is a distance.
    Ray(Vector3 originPoint, Vector3 directionVector) : origin(originPoint), direction(directionVector.normalized()) {}

    constexpr Vector3 getPoint(float t) const { return origin + direction * t; }
};

}  // namespace engine
