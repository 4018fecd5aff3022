#pragma once
// The query loops over a Bullet world: broadphase candidates, then each collider shape behind them, filtered
// by `accept(const ColliderProxy&)`, then the exact shape test.

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ShapeInstance.h"
#include "engine/physics/internal/ShapeTests.h"

namespace engine::physics::internal {

// Rays longer than this end here: the broadphase needs an end point.
inline constexpr float kMaxQueryDistance = 1e6f;

struct QueryHit {
    ColliderProxy* proxy = nullptr;
    ShapeHit hit;

    // Nearer wins; at equal distance the older collider, so that results do not depend on tree order.
    bool beatenBy(const ShapeHit& other, const ColliderProxy& otherProxy) const {
        if (!proxy) return true;
        if (other.distance != hit.distance) return other.distance < hit.distance;
        return otherProxy.collider->instanceId() < proxy->collider->instanceId();
    }
};

// Calls sink(ColliderProxy&, const ShapeHit&) once for each accepted collider the ray hits.
template <class Accept, class Sink>
void rayQuery(BulletWorld& world, Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, Sink&& sink) {
    world.forEachOnSegment(origin, origin + direction * maxDistance, [&](const btCollisionObject& object) {
        forEachShape(object, [&](ColliderProxy& proxy, const btCollisionShape& shape, const btTransform& pose) {
            ShapeHit hit;
            if (accept(proxy) && rayTest(shape, pose, origin, direction, maxDistance, hit)) sink(proxy, hit);
        });
    });
}

template <class Accept>
bool closestRay(BulletWorld& world, Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept,
                QueryHit& best) {
    best = {};
    rayQuery(world, origin, direction, maxDistance, accept, [&](ColliderProxy& proxy, const ShapeHit& hit) {
        if (best.beatenBy(hit, proxy)) best = {&proxy, hit};
    });
    return best.proxy != nullptr;
}

// Calls sink(ColliderProxy&, const ShapeHit& deepest) for each accepted collider that touches or overlaps
// the shape at the pose.
template <class Accept, class Sink>
void overlapQuery(BulletWorld& world, const btCollisionShape& shape, const btTransform& pose, Accept&& accept,
                  Sink&& sink) {
    Vector3 min, max;
    shapeBounds(shape, pose, min, max);
    const btDispatcherInfo& info = world.dynamics().getDispatchInfo();
    world.forEachInBox(min, max, [&](const btCollisionObject& object) {
        forEachShape(object, [&](ColliderProxy& proxy, const btCollisionShape& other, const btTransform& otherPose) {
            ShapeHit hit;
            if (accept(proxy) && penetration(world.dispatcher(), info, shape, pose, other, otherPose, hit))
                sink(proxy, hit);
        });
    });
}

// The first accepted collider met by the convex shape moved from `from` by delta. With skipStartOverlaps,
// colliders that overlap the shape at the start do not count.
template <class Accept>
bool closestSweep(BulletWorld& world, const btConvexShape& cast, const btTransform& from, Vector3 delta,
                  bool skipStartOverlaps, Accept&& accept, QueryHit& best) {
    best = {};
    btTransform to = from;
    to.setOrigin(from.getOrigin() + toBt(delta));
    Vector3 min, max, endMin, endMax;
    shapeBounds(cast, from, min, max);
    shapeBounds(cast, to, endMin, endMax);
    const btDispatcherInfo& info = world.dynamics().getDispatchInfo();
    world.forEachInBox(Vector3::min(min, endMin), Vector3::max(max, endMax), [&](const btCollisionObject& object) {
        forEachShape(object, [&](ColliderProxy& proxy, const btCollisionShape& other, const btTransform& otherPose) {
            if (!accept(proxy)) return;
            ShapeHit hit;
            if (skipStartOverlaps && penetration(world.dispatcher(), info, cast, from, other, otherPose, hit) &&
                hit.distance < 0.0f)
                return;
            if (sweepTest(cast, from, delta, other, otherPose, hit) && best.beatenBy(hit, proxy)) best = {&proxy, hit};
        });
    });
    return best.proxy != nullptr;
}

}  // namespace engine::physics::internal
