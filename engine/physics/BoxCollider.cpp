/*
 * Supplies the box for a collider: the setters pass changes through setGeometry, and createShape
 * builds a Bullet shape from the scaled size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/Shapes.h"

namespace engine {

void BoxCollider::setCenter(Vector3 center) { setGeometry(center_, center); }

void BoxCollider::setSize(Vector3 size) { setGeometry(size_, size); }

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vector3 scale) const {
    // Halved to half extents: size (2, 4, 6) at scale 1 gives (1, 2, 3).
    return physics::internal::makeBox(Vector3::scale(size_, scale) * 0.5f);
}

}  // namespace engine
