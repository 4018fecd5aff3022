#pragma once
// The six planes of a view volume, normals pointing inwards, in the order left, right, bottom, top, near,
// far; a point is inside when it lies on the positive side of all six.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

struct Frustum {
    std::array<Plane, 6> planes;

    // The planes of the volume that worldToClip (projection x world-to-camera) maps onto the clip cube.
    static Frustum fromMatrix(const Matrix4x4& worldToClip);

    // True when the box lies inside or crosses the volume. Conservative: a box beyond a corner of the volume
    // but not wholly behind any one plane also counts (as in every plane-versus-box test).
    bool intersects(const Bounds& bounds) const;
};

}  // namespace engine
