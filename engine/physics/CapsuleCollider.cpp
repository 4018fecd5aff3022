#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/Shapes.h"

namespace engine {

void CapsuleCollider::setCenter(Vector3 center) {
    center_ = center;
    geometryChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    geometryChanged();
}

void CapsuleCollider::setDirection(Axis direction) {
    direction_ = direction;
    geometryChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vector3 scale) const {
    int axis = static_cast<int>(direction_);
    float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    return internal::makeCapsule(radius_ * across, height_ * std::fabs(scale[axis]), axis);
}

}  // namespace engine
