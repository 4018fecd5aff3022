#include "engine/render/WorldBounds.h"

#include <cmath>

namespace engine {

Bounds worldBounds(const Bounds& local, const Matrix4x4& m) {
    // The centre moves as a point; each world extent sums the local extents weighed by the matrix entries.
    Vector3 center = m.multiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    }
    return {center, extents};
}

}  // namespace engine
