/*
 * Sweeps a capsule through the physics world on behalf of an owner collider and reports the
 * closest thing that blocks it. sweep() hands accepts() to the search as its filter, so a rejected
 * collider never hides one behind it.
 */
#include "engine/physics/internal/CapsuleMover.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics::internal {

// The owner's body and layer are read once here; a later change needs a new mover.
CapsuleMover::CapsuleMover(PhysicsWorld& world, const Collider& owner, CapsuleSize size, float skin,
                           std::function<bool(Collider&)> accepts)
    : world_(world),
      owner_(owner),
      ownerBody_(owner.attachedRigidbody()),
      ownerLayer_(owner.gameObject().layer()),
      shape_(makeCapsule(size, 1)),
      skin_(skin),
      extraFilter_(std::move(accepts)) {}

bool CapsuleMover::accepts(const ColliderProxy& proxy) const {
    if (proxy.trigger || proxy.collider == &owner_) return false;
    // Other colliders of the owner's own body must not block it.
    if (ownerBody_ && proxy.body && proxy.body->body == ownerBody_) return false;
    if (!world_.settings().layersCollide(ownerLayer_, proxy.layer)) return false;
    if (world_.isCollisionIgnored(owner_, *proxy.collider)) return false;
    return !extraFilter_ || extraFilter_(*proxy.collider);
}

bool CapsuleMover::sweep(Vector3 center, Quaternion rotation, Vector3 delta, Hit& hit) const {
    QueryHit best;
    auto accept = [&](const ColliderProxy& proxy) { return accepts(proxy); };
    // On a miss the caller's hit stays untouched.
    if (!closestSweep(*world_.bullet_, *shape_, toBt(center, rotation), delta, false, accept, best)) return false;
    hit = {best.proxy->collider, best.hit.point, best.hit.normal, best.hit.distance};
    return true;
}

}  // namespace engine::physics::internal
