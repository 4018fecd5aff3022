#pragma once
// An axis-aligned box given by its centre and extents (half its size). Containment and intersection tests
// include the faces.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds fromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setMinMax(Vector3 minCorner, Vector3 maxCorner) { *this = fromMinMax(minCorner, maxCorner); }

    // Grows the box just enough to hold point (or other).
    constexpr void encapsulate(Vector3 point) { setMinMax(Vector3::min(min(), point), Vector3::max(max(), point)); }
    constexpr void encapsulate(const Bounds& other) {
        setMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
    }
    // Grows the size by amount on every axis (the extents by half of it).
    constexpr void expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool contains(Vector3 point) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool intersects(const Bounds& other) const {
        Vector3 lo = min();
        Vector3 hi = max();
        Vector3 otherLo = other.min();
        Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
               hi.z >= otherLo.z;
    }
    // The point of the box nearest to point (point itself when inside).
    constexpr Vector3 closestPoint(Vector3 point) const { return Vector3::max(min(), Vector3::min(max(), point)); }
    // Squared distance from point to the box; 0 inside.
    constexpr float sqrDistance(Vector3 point) const { return (closestPoint(point) - point).sqrMagnitude(); }

    // True when the ray meets the box; distance is then how far along the ray it enters (0 when the origin
    // is inside). On a miss distance is left unchanged.
    bool intersectRay(const Ray& ray, float& distance) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
