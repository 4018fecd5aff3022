// Bullet's inline box code trips this warning where ExactBox's virtual table is emitted (here only).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "engine/physics/internal/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics::internal {

ExactBox::~ExactBox() = default;

std::unique_ptr<ExactBox> makeBox(Vector3 halfExtents) {
    btVector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    auto box = std::make_unique<ExactBox>(half);
    // The margin may not exceed the smallest half extent, because Bullet stores the extents minus
    // the margin and a larger one would drive them negative. A half extent of 0.01 caps the margin
    // at 0.01.
    box->setMargin(std::min(box->getMargin(), half[half.minAxis()]));
    return box;
}

CapsuleSize scaledCapsule(float radius, float height, int axis, Vector3 scale) {
    // With axis 1 and scale (2, 3, -4), a radius of 0.5 grows by 4 to 2 and a height of 2 becomes
    // 6.
    float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    return {std::fabs(radius) * across, std::fabs(height * scale[axis])};
}

std::unique_ptr<btCapsuleShape> makeCapsule(CapsuleSize size, int axis) {
    float radius = std::fabs(size.radius);
    // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1, and
    // height 0.5 gives 0.
    float cylinder = std::max(0.0f, std::fabs(size.height) - 2.0f * radius);
    switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace engine::physics::internal
