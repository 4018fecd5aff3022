/*
 * Drives a kinematic capsule character whose rotation and velocity are decided by a receiver.
 * While enabled, the motor is registered with the scene's PhysicsWorld. Each simulate step
 * resolves overlaps, probes for ground, asks the receiver for rotation and velocity, moves the
 * capsule and writes the pose back once. Grounding found early in the step selects how the
 * movement is done, so the order of the phases matters.
 */
#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/CapsuleMover.h"

namespace engine {

using physics::internal::CapsuleMover;

namespace {

// The direction along the surface that keeps heading the way `direction` heads around `up`; zero for a
// direction along up.
Vector3 tangentOnSurface(Vector3 direction, Vector3 normal, Vector3 up) {
    Vector3 right = Vector3::cross(direction, up);
    if (right.sqrMagnitude() < 1e-12f) return Vector3::zero();
    // Crossing with the normal puts the heading into the surface. Direction (0, 0, 1) with up (0,
    // 1, 0) gives right (-1, 0, 0); on a slope with normal (0, 0.8, -0.6) the result is (0, 0.6,
    // 0.8), uphill.
    return Vector3::cross(normal, right).normalized();
}

}  // namespace

void CharacterMotor::setReceiver(CharacterMotorReceiver* receiver) {
    receiver_ = receiver;
    auto* object = dynamic_cast<Object*>(receiver);
    // The token lets liveReceiver notice a destroyed Object. A receiver of another kind has no
    // token, so its owner must clear it here before it goes away.
    receiverLife_ = object ? object->lifeToken() : nullptr;
}

CharacterMotorReceiver* CharacterMotor::liveReceiver() const {
    if (!receiver_ || (receiverLife_ && !*receiverLife_)) return nullptr;
    return receiver_;
}

void CharacterMotor::setCapsuleDimensions(float radius, float height, float yOffset) {
    CapsuleCollider* capsule = capsule_.get();
    if (!capsule) return;
    capsule->setRadius(radius);
    capsule->setHeight(height);
    capsule->setCenter({0.0f, yOffset, 0.0f});
}

float CharacterMotor::capsuleRadius() const { return capsule_ ? capsule_->radius() : 0.0f; }

float CharacterMotor::capsuleHeight() const { return capsule_ ? capsule_->height() : 0.0f; }

Vector3 CharacterMotor::capsuleCenter() const { return capsule_ ? capsule_->center() : Vector3::zero(); }

Vector3 CharacterMotor::characterForward() const { return transform().rotation() * Vector3::forward(); }

Vector3 CharacterMotor::characterUp() const { return transform().rotation() * Vector3::up(); }

void CharacterMotor::forceUnground(float seconds) {
    // The longer wait wins, so a short request cannot cut an earlier one off. The flag beside it
    // serves calls made in the middle of a step.
    ungroundTime_ = std::max(ungroundTime_, seconds);
    ungroundNow_ = true;
}

void CharacterMotor::setPosition(Vector3 position) { transform().setPosition(position); }

void CharacterMotor::setRotation(Quaternion rotation) { transform().setRotation(rotation); }

void CharacterMotor::setPositionAndRotation(Vector3 position, Quaternion rotation) {
    transform().setPositionAndRotation(position, rotation);
}

void CharacterMotor::awake() {
    CapsuleCollider* capsule = getComponent<CapsuleCollider>();
    if (!capsule) capsule = &gameObject().addComponent<CapsuleCollider>();
    capsule->setDirection(Axis::Y);
    capsule_ = capsule;
    RigidBody* body = getComponent<RigidBody>();
    if (!body) body = &gameObject().addComponent<RigidBody>();
    // Kinematic, because simulate sets the pose itself.
    body->setKinematic(true);
}

void CharacterMotor::onEnable() {
    world_ = &gameObject().scene().service<PhysicsWorld>();
    world_->addMotor(*this);
}

void CharacterMotor::onDisable() {
    // Uses the world remembered by onEnable; clearing it afterwards also makes simulate return
    // early.
    if (world_) world_->removeMotor(*this);
    world_ = nullptr;
}

void CharacterMotor::simulate(float deltaTime) {
    CharacterMotorReceiver* receiver = liveReceiver();
    CapsuleCollider* capsule = capsule_.get();
    if (!receiver || !capsule || !world_) return;

    Transform& t = transform();
    Vector3 scale = t.lossyScale();
    Quaternion rotation = t.rotation();
    Vector3 localCenter = Vector3::scale(scale, capsule->center());
    Vector3 center = t.position() + rotation * localCenter;
    float walkableCos = std::cos(maxStableSlopeAngle_ * math::kDeg2Rad);
    CapsuleMover mover(*world_, *capsule,
                       physics::internal::scaledCapsule(capsule->radius(), capsule->height(), 1, scale), skinWidth_,
                       [receiver](Collider& collider) { return receiver->IsColliderValidForCollisions(collider); });
    // Captures center and rotation by reference, so each report carries their current values.
    // During the final movement center is assigned only once the mover returns, so those hits
    // report the position before the move.
    auto report = [&](const CapsuleMover::Hit& hit, Vector3 up) {
        StabilityReport stability{Vector3::dot(hit.normal, up) >= walkableCos};
        receiver->OnHitStabilityReport(*hit.collider, hit.normal, hit.point, center - rotation * localCenter, rotation,
                                       stability);
        return stability;
    };

    receiver->BeforeCharacterUpdate(deltaTime);
    center = mover.depenetrate(center, rotation, [&](Collider& collider) { receiver->OnDiscreteCollision(collider); });

    // Ground: a short probe, or one reaching a step down while the character stood on stable ground.
    Vector3 up = rotation * Vector3::up();
    // Saved before the reset because the length of the ground probe depends on the previous step.
    // If the probe finds nothing, the reset values stand and the character is airborne.
    bool wasStable = stable_;
    stable_ = false;
    anyGround_ = false;
    groundNormal_ = up;
    groundCollider_.reset();
    CapsuleMover::Hit ground;
    // While the timer runs no ground is looked for: 0.1 s at 0.02 s per step skips about five
    // probes.
    if (ungroundTime_ > 0.0f) {
        ungroundTime_ -= deltaTime;
    } else if (mover.sweep(center, rotation, up * -(2.0f * skinWidth_ + (wasStable ? maxStepHeight_ : 0.0f)), ground)) {
        StabilityReport stability = report(ground, up);
        // Stable ground counts at the probe's full reach, unstable ground only within two skin
        // widths. A steep face further down is thus ignored.
        if (stability.isStable || ground.distance <= 2.0f * skinWidth_) {
            anyGround_ = true;
            groundNormal_ = ground.normal;
            groundCollider_ = ground.collider;
            if (stability.isStable) {
                stable_ = true;
                // Snaps down to one skin width above the ground: a hit at 0.25 with a skin of 0.02
                // lowers the capsule by 0.23. The max stops a closer hit from pushing it up.
                center -= up * std::max(0.0f, ground.distance - skinWidth_);
            }
            receiver->OnGroundHit(*ground.collider, ground.normal, ground.point, stability);
        }
    }
    receiver->PostGroundingUpdate(deltaTime);

    // From here only a forceUnground made in the next two callbacks can lift the character within
    // this step. One made in BeforeCharacterUpdate has already acted through the timer.
    ungroundNow_ = false;
    // Holds the object's position fixed while rotation may change, so an off-centre capsule swings
    // around the object and not around its own centre.
    Vector3 position = center - rotation * localCenter;
    receiver->UpdateRotation(rotation, deltaTime);
    receiver->UpdateVelocity(velocity_, deltaTime);
    if (ungroundNow_) stable_ = false;
    center = position + rotation * localCenter;
    up = rotation * Vector3::up();

    Vector3 velocity = velocity_;
    // Follows the ground at full speed, so a slope changes the direction of travel but not its
    // magnitude. A velocity straight along up becomes zero.
    if (stable_) velocity = tangentOnSurface(velocity, groundNormal_, up) * velocity.magnitude();
    auto onHit = [&](const CapsuleMover::Hit& hit) {
        receiver->OnMovementHit(*hit.collider, hit.normal, hit.point, report(hit, up));
    };
    Vector3 start = center;
    if (stable_) {
        center =
            mover.stepMove(center, rotation, velocity * deltaTime, up, maxStepHeight_, walkableCos, true, onHit).center;
    } else {
        // Off stable ground there is no step climbing; each hit is reported and its normal handed
        // back to redirect the slide.
        center = mover.slide(center, rotation, velocity * deltaTime, [&](const CapsuleMover::Hit& hit) {
            onHit(hit);
            return CapsuleMover::Redirect{hit.normal};
        });
    }
    // Replaced by the movement achieved, so speed lost against a wall is gone next step. start was
    // taken after the ground snap, which therefore adds no velocity. A zero deltaTime leaves the
    // value alone.
    if (deltaTime > 0.0f) velocity_ = (center - start) / deltaTime;
    // The only pose write in the step: a setPosition from an earlier callback is overwritten here,
    // while one from AfterCharacterUpdate stays.
    t.setPositionAndRotation(center - rotation * localCenter, rotation);
    receiver->AfterCharacterUpdate(deltaTime);
}

}  // namespace engine
