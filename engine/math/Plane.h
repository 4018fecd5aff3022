#pragma once
// An infinite plane: the points p with dot(normal, p) + distance == 0, normal of unit length. The side the
// normal points to is the positive side.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The plane with this normal (normalised here) through point.
    Plane(Vector3 inNormal, Vector3 point) : normal(inNormal.normalized()), distance(-Vector3::dot(normal, point)) {}
    // The plane with this normal (normalised here) and distance.
    Plane(Vector3 inNormal, float inDistance) : normal(inNormal.normalized()), distance(inDistance) {}
    // The plane through three points; normal = cross(b - a, c - a) normalised (zero for collinear points).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::cross(b - a, c - a).normalized()), distance(-Vector3::dot(normal, a)) {}

    // Signed distance of point from the plane, positive on the normal's side.
    constexpr float getDistanceToPoint(Vector3 point) const { return Vector3::dot(normal, point) + distance; }
    // True when point lies strictly on the normal's side.
    constexpr bool getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }
    constexpr Vector3 closestPointOnPlane(Vector3 point) const { return point - normal * getDistanceToPoint(point); }
    // The same plane facing the other way.
    constexpr Plane flipped() const {
        Plane result;
        result.normal = -normal;
        result.distance = -distance;
        return result;
    }
    // True when the ray meets the plane ahead of its origin. enter is the distance along the ray to the
    // plane: negative when the plane lies behind, 0 when the ray runs parallel to it (then false).
    bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
