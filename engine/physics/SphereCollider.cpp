/*
 * Routes centre and radius changes through setGeometry and builds the Bullet sphere for a given
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace engine {

void SphereCollider::setCenter(Vector3 center) { setGeometry(center_, center); }

void SphereCollider::setRadius(float radius) { setGeometry(radius_, radius); }

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vector3 scale) const {
    // Absolute values let mirrored scales work: radius -0.5 with scale (1, -3, 2) gives 0.5 * 3 =
    // 1.5.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::fabs(radius_) * largest);
}

}  // namespace engine
