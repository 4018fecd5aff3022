#pragma once
// Narrow-phase tests of one query against one collider shape at its world pose. Box, sphere and capsule
// rays and sphere-box contacts are solved exactly here (axis-true normals, no iteration tolerance); meshes, other
// contacts and shape casts go through Bullet's algorithms.

#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector3.h"

namespace engine::physics::internal {

struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;  // away from the shape, toward the query
};

// The ray from origin along the unit direction, up to maxDistance. False on a miss, and when the origin lies
// inside a box, sphere or capsule. Mesh triangles are hit from both sides.
bool rayTest(const btCollisionShape& shape, const btTransform& pose, Vector3 origin, Vector3 direction,
             float maxDistance, ShapeHit& hit);

// The deepest contact between shape a at pose a and shape b at pose b; false when they are apart.
// hit.distance is <= 0 (the overlap depth, negated), hit.normal points from b toward a, hit.point lies on b.
bool penetration(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, const btCollisionShape& a,
                 const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB, ShapeHit& hit);

// The first contact of `cast` moved from `from` by delta against shape b; false when it does not reach b or
// only touches it while moving away. hit.distance is measured along delta.
bool sweepTest(const btConvexShape& cast, const btTransform& from, Vector3 delta, const btCollisionShape& b,
               const btTransform& poseB, ShapeHit& hit);

// The world box of a shape at a pose.
void shapeBounds(const btCollisionShape& shape, const btTransform& pose, Vector3& min, Vector3& max);

}  // namespace engine::physics::internal
