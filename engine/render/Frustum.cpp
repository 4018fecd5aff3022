#include "engine/render/Frustum.h"

namespace engine {

namespace {

// The plane a.x*x + a.y*y + a.z*z + a.w = 0 with unit normal.
Plane planeFrom(Vector4 a) {
    Plane plane;
    float length = a.xyz().magnitude();
    if (length > 0.0f) a /= length;
    plane.normal = a.xyz();
    plane.distance = a.w;
    return plane;
}

}  // namespace

Frustum Frustum::fromMatrix(const Matrix4x4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w; each inequality is one plane in world space.
    Vector4 x = m.getRow(0), y = m.getRow(1), z = m.getRow(2), w = m.getRow(3);
    return Frustum{
        {planeFrom(w + x), planeFrom(w - x), planeFrom(w + y), planeFrom(w - y), planeFrom(w + z), planeFrom(w - z)}};
}

bool Frustum::intersects(const Bounds& bounds) const {
    for (const Plane& plane : planes) {
        // The corner furthest along the normal: when even it is behind, the whole box is.
        Vector3 corner = bounds.center;
        corner.x += plane.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x;
        corner.y += plane.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y;
        corner.z += plane.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z;
        if (plane.getDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
