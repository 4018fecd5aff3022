/*
 * Supplies the capsule for a collider: the setters pass changes through setGeometry, and
 * createShape scales the dimensions before building the Bullet shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/internal/Shapes.h"

namespace engine {

void CapsuleCollider::setCenter(Vector3 center) { setGeometry(center_, center); }

void CapsuleCollider::setRadius(float radius) { setGeometry(radius_, radius); }

void CapsuleCollider::setHeight(float height) { setGeometry(height_, height); }

void CapsuleCollider::setDirection(Axis direction) { setGeometry(direction_, direction); }

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vector3 scale) const {
    // Relies on Axis numbering X, Y, Z as 0, 1, 2; scaling and building must use the same axis.
    int axis = static_cast<int>(direction_);
    return physics::internal::makeCapsule(physics::internal::scaledCapsule(radius_, height_, axis, scale), axis);
}

}  // namespace engine
