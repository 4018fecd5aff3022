/*
 * Moves a Y-aligned capsule on request. Each move converts the object's pose to a world-space
 * capsule centre, lets CapsuleMover find where it ends up, then writes the pose back and records
 * contacts and velocity. The recorded contacts feed the next move, which may climb steps only if
 * the last one touched ground.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CapsuleMover.h"

namespace engine {

void CharacterController::setCenter(Vector3 center) { setGeometry(center_, center); }

void CharacterController::setRadius(float radius) { setGeometry(radius_, radius); }

void CharacterController::setHeight(float height) { setGeometry(height_, height); }

// Within [0, 180] the cosine falls steadily, so a larger limit always gives a lower threshold in
// move.
void CharacterController::setSlopeLimit(float degrees) { slopeLimit_ = math::clamp(degrees, 0.0f, 180.0f); }

void CharacterController::setStepOffset(float offset) { stepOffset_ = std::max(offset, 0.0f); }

void CharacterController::setSkinWidth(float width) { skinWidth_ = std::max(width, 1e-4f); }

std::unique_ptr<btCollisionShape> CharacterController::createShape(Vector3 scale) const {
    return physics::internal::makeCapsule(physics::internal::scaledCapsule(radius_, height_, 1, scale), 1);
}

CollisionFlags CharacterController::move(Vector3 motion) {
    PhysicsWorld* physics = world();
    if (!physics) return CollisionFlags::None;
    physics->syncTransforms();
    Transform& t = transform();
    Vector3 scale = t.lossyScale();
    Quaternion rotation = t.rotation();
    // From the object's position to the capsule's centre in world space: scaled first, then
    // rotated. The same offset is taken off again when the position is written.
    Vector3 offset = rotation * Vector3::scale(scale, center_);
    Vector3 start = t.position() + offset;

    physics::internal::CapsuleMover mover(*physics, *this, physics::internal::scaledCapsule(radius_, height_, 1, scale),
                                          skinWidth_);
    float walkableCos = std::cos(slopeLimit_ * math::kDeg2Rad);
    // isGrounded() still reads the previous move's flags here, so flags_ must not be reset before
    // this call.
    auto result = mover.stepMove(start, rotation, motion, Vector3::up(), isGrounded() ? stepOffset_ : 0.0f, walkableCos,
                                 false, [](const physics::internal::CapsuleMover::Hit&) {});
    t.setPosition(result.center - offset);

    flags_ = CollisionFlags::None;
    if (result.sides) flags_ = flags_ | CollisionFlags::Sides;
    if (result.above) flags_ = flags_ | CollisionFlags::Above;
    if (result.below) flags_ = flags_ | CollisionFlags::Below;
    float deltaTime = runtime().clock().deltaTime();
    // Uses the distance achieved, not the one requested: 0.1 units in 0.02 s gives 5 units per
    // second, and a fully blocked move gives zero.
    velocity_ = deltaTime > 0.0f ? (result.center - start) / deltaTime : Vector3::zero();
    return flags_;
}

}  // namespace engine
