#pragma once
// What a character motor asks of, and tells, the behaviour that controls it, once per physics step. The
// controller registers itself with CharacterMotor::setReceiver. Call order within one step:
//   BeforeCharacterUpdate; (overlaps resolved: OnDiscreteCollision for each); ground probe (OnHitStabilityReport
//   and OnGroundHit for the ground found); PostGroundingUpdate; UpdateRotation; UpdateVelocity; the move
//   (OnHitStabilityReport and OnMovementHit for each hit); AfterCharacterUpdate.
// IsColliderValidForCollisions is asked whenever a collider could block the capsule.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Whether the character could stand on a surface it touched.
struct StabilityReport {
    bool isStable = false;
};

class CharacterMotorReceiver {
public:
    virtual ~CharacterMotorReceiver() = default;

    // The character's rotation after this step: currentRotation comes in and goes out.
    virtual void UpdateRotation(Quaternion& currentRotation, float deltaTime) = 0;
    // The character's velocity for this step's move: currentVelocity comes in and goes out.
    virtual void UpdateVelocity(Vector3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float deltaTime) = 0;
    // After the ground probe, before rotation and velocity are asked for.
    virtual void PostGroundingUpdate(float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;
    // False lets the capsule pass through the collider.
    virtual bool IsColliderValidForCollisions(Collider& collider) = 0;
    virtual void OnGroundHit(Collider& hitCollider, Vector3 hitNormal, Vector3 hitPoint,
                             const StabilityReport& report) = 0;
    virtual void OnMovementHit(Collider& hitCollider, Vector3 hitNormal, Vector3 hitPoint,
                               const StabilityReport& report) = 0;
    // May change the verdict on a hit; the ground probe acts on the changed verdict.
    virtual void OnHitStabilityReport(Collider& hitCollider, Vector3 hitNormal, Vector3 hitPoint,
                                      Vector3 atCharacterPosition, Quaternion atCharacterRotation,
                                      StabilityReport& report) = 0;
    // The capsule was found overlapping this collider and pushed out of it.
    virtual void OnDiscreteCollision(Collider& hitCollider) = 0;
};

}  // namespace engine
