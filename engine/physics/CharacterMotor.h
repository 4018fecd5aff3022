#pragma once
// A kinematic capsule character moved once per physics step by convex sweeps. Each step it pushes itself out
// of overlaps, probes for ground (snapping onto stable ground it stood on before), asks its receiver for the
// rotation and velocity, and moves with collide-and-slide; on stable ground it follows the ground's slope and
// steps up ledges up to maxStepHeight. Colliders the receiver rejects, and pairs ignored with the capsule,
// do not block it. It uses the CapsuleCollider on its object (along the character's up axis) and makes the
// object's RigidBody kinematic, adding either when missing. Without a live receiver it does not move.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterMotorReceiver.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class CapsuleCollider;
class PhysicsWorld;

class CharacterMotor : public Behaviour {
public:
    // The behaviour that controls the motor; nullptr for none. A receiver that is a scene object (a
    // behaviour) is dropped once it is destroyed.
    void setReceiver(CharacterMotorReceiver* receiver);

    // The steepest ground, in degrees, that counts as stable: 60 at first.
    float maxStableSlopeAngle() const { return maxStableSlopeAngle_; }
    void setMaxStableSlopeAngle(float degrees) { maxStableSlopeAngle_ = degrees; }
    // 0.5 at first; 0 turns stepping off.
    float maxStepHeight() const { return maxStepHeight_; }
    void setMaxStepHeight(float height) { maxStepHeight_ = height < 0.0f ? 0.0f : height; }
    // How far the capsule keeps from what it touches: 0.01 at first.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float width) { skinWidth_ = width < 1e-4f ? 1e-4f : width; }

    ENGINE_REFLECT(CharacterMotor, (maxStableSlopeAngle, setMaxStableSlopeAngle), (maxStepHeight, setMaxStepHeight),
                   (skinWidth, setSkinWidth))

    // The capsule (nullptr before the motor woke).
    CapsuleCollider* capsule() const { return capsule_.get(); }
    // Radius, height (end to end) and the capsule centre's offset along the character's up axis.
    void setCapsuleDimensions(float radius, float height, float yOffset);
    float capsuleRadius() const;
    float capsuleHeight() const;
    Vector3 capsuleCenter() const;

    // The state of the last step's ground probe.
    bool isStableOnGround() const { return stable_; }
    bool foundAnyGround() const { return anyGround_; }
    // The character's up when no ground was found.
    Vector3 groundNormal() const { return groundNormal_; }
    Collider* groundCollider() const { return groundCollider_.get(); }

    Vector3 characterForward() const;
    Vector3 characterUp() const;
    // The velocity of the last step's move (what it really moved, per second).
    Vector3 velocity() const { return velocity_; }

    // Skips the ground probe for this long, so that a jump can leave the ground; the current step already
    // counts as airborne.
    void forceUnground(float seconds = 0.1f);

    // Place the character at once (no sweep); the next step goes on from there.
    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);
    void setPositionAndRotation(Vector3 position, Quaternion rotation);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    // One physics step.
    void simulate(float deltaTime);
    CharacterMotorReceiver* liveReceiver() const;

    CharacterMotorReceiver* receiver_ = nullptr;
    std::shared_ptr<bool> receiverLife_;
    Ref<CapsuleCollider> capsule_;
    PhysicsWorld* world_ = nullptr;
    float maxStableSlopeAngle_ = 60.0f;
    float maxStepHeight_ = 0.5f;
    float skinWidth_ = 0.01f;
    bool stable_ = false;
    bool anyGround_ = false;
    Vector3 groundNormal_ = Vector3::up();
    Ref<Collider> groundCollider_;
    Vector3 velocity_;
    float ungroundTime_ = 0.0f;
    bool ungroundNow_ = false;
};

}  // namespace engine
