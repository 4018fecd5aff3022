/*
 * Answers containment, overlap and ray queries for a box stored as centre and half sizes. Min and
 * Max are computed from these on each call, and the setters for the bounds convert back through
 * SetMinMax. Queries on a turned box move the point or ray into the box's own frame and then run
 * the axis-aligned test.
 */
#include "netclient/math/BoundingBox.h"

#include <algorithm>
#include <limits>

namespace netclient {
namespace {

// Undoes the box's turn about its centre. With centre (5, 0, 0) and a half turn about Y, the point
// (7, 0, 1) becomes (3, 0, -1).
OrvaneVector3 intoBoxFrame(const OrvaneVector3& point, const OrvaneVector3& center, const OrvaneQuaternion& rotation) {
    return center + rotation.Inverse() * (point - center);
}

}  // namespace

BoundingBox::BoundingBox(const OrvaneVector3& center, const OrvaneVector3& size)
    : Center(center), Extents(size * 0.5f) {}

OrvaneVector3 BoundingBox::Size() const { return Extents * 2.0f; }

void BoundingBox::SetSize(const OrvaneVector3& size) { Extents = size * 0.5f; }

OrvaneVector3 BoundingBox::Min() const { return Center - Extents; }

void BoundingBox::SetMin(const OrvaneVector3& min) { SetMinMax(min, Max()); }

OrvaneVector3 BoundingBox::Max() const { return Center + Extents; }

void BoundingBox::SetMax(const OrvaneVector3& max) { SetMinMax(Min(), max); }

// min must not exceed max on any axis: the extent would become negative, and Contains would then
// be false for every point.
void BoundingBox::SetMinMax(const OrvaneVector3& min, const OrvaneVector3& max) {
    Extents = (max - min) * 0.5f;
    // Relies on the Extents just computed: min (0, 0, 0) and max (4, 2, 2) give extents and centre
    // (2, 1, 1).
    Center = min + Extents;
}

// A default box is the single point at the origin, so growing one keeps the origin inside: adding
// (4, 2, 0) gives the centre (2, 1, 0).
void BoundingBox::Encapsulate(const OrvaneVector3& point) {
    SetMinMax(OrvaneVector3::Min(Min(), point), OrvaneVector3::Max(Max(), point));
}

void BoundingBox::Encapsulate(const BoundingBox& box) {
    // Two opposite corners are enough, because the bounds grow on each axis separately.
    Encapsulate(box.Min());
    Encapsulate(box.Max());
}

// amount is the growth of the full size, so 2 moves each face out by 1 while Center stays.
void BoundingBox::Expand(float amount) {
    float half = amount * 0.5f;
    Extents = Extents + OrvaneVector3(half, half, half);
}

void BoundingBox::Expand(const OrvaneVector3& amount) { Extents = Extents + amount * 0.5f; }

bool BoundingBox::Contains(const OrvaneVector3& point) const {
    OrvaneVector3 min = Min();
    OrvaneVector3 max = Max();
    return min.X <= point.X && point.X <= max.X && min.Y <= point.Y && point.Y <= max.Y && min.Z <= point.Z &&
           point.Z <= max.Z;
}

bool BoundingBox::Contains(const OrvaneVector3& point, const OrvaneQuaternion& boxRotation) const {
    return Contains(intoBoxFrame(point, Center, boxRotation));
}

bool BoundingBox::Intersects(const BoundingBox& box) const {
    OrvaneVector3 min = Min(), max = Max();
    OrvaneVector3 otherMin = box.Min(), otherMax = box.Max();
    return min.X <= otherMax.X && max.X >= otherMin.X && min.Y <= otherMax.Y && max.Y >= otherMin.Y &&
           min.Z <= otherMax.Z && max.Z >= otherMin.Z;
}

bool BoundingBox::IntersectRay(const Ray& ray) const {
    float distance = 0;
    return IntersectRay(ray, distance);
}

// Intersects the ray's distance intervals for the three slabs. With extents of 1 about the origin,
// a ray from (-3, 0, 0) along +X enters at 2 and leaves at 4. Distances are multiples of
// Direction().
bool BoundingBox::IntersectRay(const Ray& ray, float& distance) const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    OrvaneVector3 min = Min(), max = Max();
    const OrvaneVector3& origin = ray.Origin;
    const OrvaneVector3& direction = ray.Direction();
    float tmin = -kInfinity;
    float tmax = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A zero direction gives an infinite inverse. With the origin outside that slab, both
        // products become the same infinity, which empties the interval left by the other axes.
        float inverse = 1 / direction[axis];
        float t1 = (min[axis] - origin[axis]) * inverse;
        float t2 = (max[axis] - origin[axis]) * inverse;
        // Parallel to this slab and inside it: no limit. On a slab plane the products above would be 0 * inf.
        if (direction[axis] == 0 && min[axis] <= origin[axis] && origin[axis] <= max[axis]) {
            t1 = -kInfinity;
            t2 = kInfinity;
        }
        tmin = std::max(tmin, std::min(t1, t2));
        tmax = std::min(tmax, std::max(t1, t2));
    }
    // tmax < 0 means the box lies wholly behind the origin; tmin > tmax means the slab intervals
    // do not overlap.
    bool hit = !(tmax < 0 || tmin > tmax);
    distance = hit ? tmin : tmax;
    return hit;
}

bool BoundingBox::IntersectRay(const Ray& ray, float& distance, const OrvaneQuaternion& boxRotation) const {
    // The direction is only turned, not shifted by the centre. A rotation keeps lengths, so the
    // distance also holds for the original ray.
    Ray local(intoBoxFrame(ray.Origin, Center, boxRotation), boxRotation.Inverse() * ray.Direction());
    return IntersectRay(local, distance);
}

bool BoundingBox::Equals(const std::any& object) const {
    const auto* other = std::any_cast<BoundingBox>(&object);
    // These calls pick the exact vector overload, so unlike operator== there is no tolerance, and
    // a box with a NaN component does not equal itself.
    return other != nullptr && Center.Equals(other->Center) && Extents.Equals(other->Extents);
}

std::int32_t BoundingBox::GetHashCode() const {
    // Without the shift, a box whose centre equals its extents would always hash to 0.
    auto extents = static_cast<std::int32_t>(static_cast<std::uint32_t>(Extents.GetHashCode()) << 2);
    return Center.GetHashCode() ^ extents;
}

std::string BoundingBox::ToString() const {
    return "Center: " + Center.ToString() + ", Extents: " + Extents.ToString();
}

std::string BoundingBox::ToString(const char* format) const {
    return "Center: " + Center.ToString(format) + ", Extents: " + Extents.ToString(format);
}

}  // namespace netclient
