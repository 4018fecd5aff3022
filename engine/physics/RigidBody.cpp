/*
 * Keeps a body's settings in its own fields and passes them on while it is registered with a
 * PhysicsWorld. Setters store the value first, then tell the world how much to redo: Settings,
 * Shape or Kind. Velocity, forces and sleep go straight to the Bullet object, which only a dynamic
 * body has, so they check proxy_ and its object first. onEnable registers the body; onDisable and
 * the destructor take it out.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

using physics::internal::fromBt;
using physics::internal::toBt;

namespace {

// Bullet treats a mass of 0 as a static object, so setMass raises 0 or -5 to this value.
constexpr float kMinMass = 1e-7f;

}  // namespace

RigidBody::~RigidBody() {
    if (world_) world_->removeBody(*this, false);
}

void RigidBody::setMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    // Inertia depends on mass and shape together, hence Shape rather than Settings.
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Shape);
}

// Only stored: the world is not told, unlike for the mass.
void RigidBody::setDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void RigidBody::setAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Settings);
}

void RigidBody::setKinematic(bool kinematic) {
    // A Kind change makes or drops the Bullet object, so setting the same value again must not
    // trigger one.
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Kind);
}

void RigidBody::setConstraints(Freeze constraints) {
    constraints_ = constraints;
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Settings);
}

Vector3 RigidBody::velocity() const {
    // Without a Bullet object, as for a kinematic body, this is the value last set.
    return proxy_ && proxy_->object ? fromBt(proxy_->object->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (!proxy_ || !proxy_->object) return;
    // Frozen axes keep their speed at zero, whatever is asked.
    proxy_->object->setLinearVelocity(toBt(velocity) * proxy_->object->getLinearFactor());
    // Bullet does not move a sleeping object, so without this the new velocity would have no
    // effect yet.
    proxy_->object->activate(true);
}

Vector3 RigidBody::angularVelocity() const {
    return proxy_ && proxy_->object ? fromBt(proxy_->object->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (!proxy_ || !proxy_->object) return;
    proxy_->object->setAngularVelocity(toBt(velocity) * proxy_->object->getAngularFactor());
    proxy_->object->activate(true);
}

Vector3 RigidBody::centerOfMass() const {
    // The centre in use, already scaled; without a Bullet object an unset centre reads as zero,
    // whatever the colliders.
    if (proxy_ && proxy_->object) return proxy_->centerOfMass;
    return centerOfMass_.value_or(Vector3::zero());
}

void RigidBody::setCenterOfMass(Vector3 center) {
    centerOfMass_ = center;
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Shape);
}

void RigidBody::resetCenterOfMass() {
    centerOfMass_.reset();
    if (world_) world_->bodyChanged(*this, PhysicsWorld::BodyChange::Shape);
}

Vector3 RigidBody::position() const { return transform().position(); }

Quaternion RigidBody::rotation() const { return transform().rotation(); }

void RigidBody::addForce(Vector3 force, ForceMode mode) {
    // Unlike a velocity, a force is not kept for later: without a Bullet object it is lost.
    if (!proxy_ || !proxy_->object) return;
    btRigidBody& object = *proxy_->object;
    switch (mode) {
    case ForceMode::Force: object.applyCentralForce(toBt(force)); break;
    case ForceMode::Impulse: object.applyCentralImpulse(toBt(force)); break;
    // Bullet's own calls apply mass and frozen axes; this case skips the mass and so applies the
    // factor itself. With mass 2, (4, 0, 0) adds 4 to the speed here but 2 as an Impulse.
    case ForceMode::VelocityChange:
        object.setLinearVelocity(object.getLinearVelocity() + toBt(force) * object.getLinearFactor());
        break;
    }
    object.activate(true);
}

void RigidBody::addTorque(Vector3 torque, ForceMode mode) {
    if (!proxy_ || !proxy_->object) return;
    btRigidBody& object = *proxy_->object;
    switch (mode) {
    case ForceMode::Force: object.applyTorque(toBt(torque)); break;
    case ForceMode::Impulse: object.applyTorqueImpulse(toBt(torque)); break;
    case ForceMode::VelocityChange:
        object.setAngularVelocity(object.getAngularVelocity() + toBt(torque) * object.getAngularFactor());
        break;
    }
    object.activate(true);
}

// Only noted for the next step: position() stays as it was, and a second call before then replaces
// the first.
void RigidBody::movePosition(Vector3 position) { targetPosition_ = position; }

void RigidBody::moveRotation(Quaternion rotation) { targetRotation_ = rotation; }

bool RigidBody::isSleeping() const {
    return proxy_ && proxy_->object && proxy_->object->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::sleep() {
    if (!proxy_ || !proxy_->object) return;
    // Speed left in place would carry the body on once it wakes.
    proxy_->object->setLinearVelocity(btVector3(0, 0, 0));
    proxy_->object->setAngularVelocity(btVector3(0, 0, 0));
    proxy_->object->setActivationState(ISLAND_SLEEPING);
    // Steps refresh the broadphase boxes of awake bodies only, and this one's may still lag behind the last step.
    world_->bullet_->updateAabb(*proxy_->object);
}

void RigidBody::wakeUp() {
    if (proxy_ && proxy_->object) proxy_->object->activate(true);
}

void RigidBody::onEnable() { gameObject().scene().service<PhysicsWorld>().addBody(*this); }

void RigidBody::onDisable() {
    if (world_) world_->removeBody(*this);
}

}  // namespace engine
