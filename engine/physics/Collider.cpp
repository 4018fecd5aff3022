/*
 * Ties a collider to its scene's physics world: enabling registers it, disabling or destroying
 * takes it out, and a changed shape or trigger flag makes the world rebuild its entry. Outside a
 * world world_ and proxy_ are null, which the guards here test.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/ShapeInstance.h"
#include "engine/physics/internal/ShapeTests.h"

namespace engine {

Collider::~Collider() {
    // No exits are reported here, as their receivers would be handed a collider that is already
    // being destroyed.
    if (world_) world_->removeCollider(*this, false);
    if (contacts_) contacts_->forget(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (world_) world_->colliderChanged(*this);
}

void Collider::geometryChanged() {
    if (world_) world_->colliderChanged(*this);
}

RigidBody* Collider::attachedRigidbody() const { return proxy_ && proxy_->body ? proxy_->body->body : nullptr; }

Vector3 Collider::closestPointOnBounds(Vector3 point) const {
    if (!world_) return point;
    world_->syncTransforms();
    // Read only after the sync, which may have rebuilt the proxy or moved the collider to another
    // world.
    if (!proxy_ || !proxy_->shape) return point;
    Vector3 min, max;
    physics::internal::shapeBounds(*proxy_->shape, physics::internal::shapePose(*proxy_), min, max);
    return Vector3::max(min, Vector3::min(max, point));
}

void Collider::onEnable() { gameObject().scene().service<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this, true);
}

void Collider::onDestroy() {
    // The last moment this collider exists: the exits it still owes go out now.
    if (contacts_) contacts_->flushExits(*this);
}

}  // namespace engine
