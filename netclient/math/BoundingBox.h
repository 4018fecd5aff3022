#pragma once
// An axis-aligned box: a centre and the half sizes (extents) on each axis. Bounds are inclusive everywhere.

#include <any>
#include <cstdint>
#include <string>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/Ray.h"

namespace netclient {

class BoundingBox {
public:
    OrvaneVector3 Center;
    OrvaneVector3 Extents;

    BoundingBox() = default;
    // Extents are half of size.
    BoundingBox(const OrvaneVector3& center, const OrvaneVector3& size);

    OrvaneVector3 Size() const;
    // Extents become half of size; Center is kept.
    void SetSize(const OrvaneVector3& size);
    OrvaneVector3 Min() const;
    // Keeps the current Max.
    void SetMin(const OrvaneVector3& min);
    OrvaneVector3 Max() const;
    // Keeps the current Min.
    void SetMax(const OrvaneVector3& max);
    void SetMinMax(const OrvaneVector3& min, const OrvaneVector3& max);

    // Grows the box to hold point.
    void Encapsulate(const OrvaneVector3& point);
    // Grows the box to hold box.
    void Encapsulate(const BoundingBox& box);
    // Adds half of amount to every extent.
    void Expand(float amount);
    // Adds half of each component to the matching extent.
    void Expand(const OrvaneVector3& amount);

    // Min <= point <= Max on all axes.
    bool Contains(const OrvaneVector3& point) const;
    // Contains for a box turned by boxRotation about its centre.
    bool Contains(const OrvaneVector3& point, const OrvaneQuaternion& boxRotation) const;
    // True when the boxes overlap or touch.
    bool Intersects(const BoundingBox& box) const;
    // Slab test. distance receives the entry distance on a hit (negative when the origin is inside) and the exit
    // distance on a miss. A ray parallel to a slab is limited by it only when its origin lies outside the slab,
    // bounds included.
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The test for a box turned by boxRotation about its centre.
    bool IntersectRay(const Ray& ray, float& distance, const OrvaneQuaternion& boxRotation) const;

    // False unless object holds a box; then exact equality of all six components.
    bool Equals(const std::any& object) const;
    std::int32_t GetHashCode() const;
    // "Center: (...), Extents: (...)" with both vectors in their default text or formatted by a printf conversion.
    std::string ToString() const;
    std::string ToString(const char* format) const;

    // Tolerant equality of Center and Extents, as for vectors.
    friend bool operator==(const BoundingBox& a, const BoundingBox& b) {
        return a.Center == b.Center && a.Extents == b.Extents;
    }
    friend bool operator!=(const BoundingBox& a, const BoundingBox& b) { return !(a == b); }
};

}  // namespace netclient
