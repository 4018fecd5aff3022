/*
 * Builds the gun's local pose anew in each physics step from walking, nearby walls and look input.
 * followMovement advances the bob phase LerpSpeed, probeWall eases local z, and sway eases local x
 * and the rotation around the pose kept by start. The phase must be advanced first, because both
 * bob curves are read from it later in the same step.
 */
#include "play/player/WeaponSway.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Physics.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace play {

namespace {

// How far each step moves toward its target.
constexpr float kInputFollow = 0.06f;
constexpr float kBobSettle = 0.04f;
constexpr float kSwayFollow = 0.02f;
// Movement per step above which the player counts as walking.
constexpr float kMoved = 0.02f;

}  // namespace

void WeaponSway::start() {
    initialPosition = transform().localPosition();
    initialRotation = transform().localRotation();
    // Starting from the current world position keeps the first step from counting as a walk.
    position_old = transform().position();
}

void WeaponSway::fixedUpdate() {
    followMovement();
    probeWall();
    sway();
    engine::Vector3 local = transform().localPosition();
    // Height is written last, so the curve's value is the one that stands for this step.
    local.y = swayCurveY.evaluate(LerpSpeed);
    transform().setLocalPosition(local);
}

void WeaponSway::followMovement() {
    const engine::Vector3 position = transform().position();
    if ((position - position_old).magnitude() > kMoved) {
        const engine::Vector2 input =
            FirstPersonControllerPlay ? FirstPersonControllerPlay->InputVector : engine::Vector2();
        m_smoothInputVector = engine::Vector2::lerp(m_smoothInputVector, input, kInputFollow);
        // A smoothed forward input of 1 gives 0.025 per step, so one bob cycle takes 40 steps. The
        // absolute value lets walking backwards run the phase forward too.
        Speed = std::fabs(m_smoothInputVector.y) / 40.0f;
        LerpSpeed += Speed;
        if (LerpSpeed > 1.0f) LerpSpeed -= 1.0f;
    } else {
        WallZ = kRestZ;
        LerpSpeed = engine::math::lerp(LerpSpeed, 0.0f, kBobSettle);
    }
    position_old = position;
}

void WeaponSway::probeWall() {
    WallZ = kRestZ;
    if (Camera && CamDefoltPos) {
        const engine::Ray sight = Camera->viewportPointToRay({0.5f, 0.5f, 0.0f});
        engine::RaycastHit hit;
        // A wall 0.3 away gives WallZ 0.2; a farther wall, or a tagged portal surface, leaves the
        // rest value.
        if (engine::Physics::raycast(CamDefoltPos->position(), sight.direction, hit, kProbeLength, mask) &&
            hit.distance <= kWallDistance && hit.gameObject() && !hit.gameObject()->compareTag("PortalReyTake"))
            WallZ = kWallDistance - hit.distance;
    }
    engine::Vector3 local = transform().localPosition();
    local.z = engine::math::lerp(local.z, WallZ, engine::Time::deltaTime() * WallZSmooth);
    transform().setLocalPosition(local);
}

void WeaponSway::sway() {
    const engine::Vector2 look = toushS ? toushS->InputTouch : engine::Vector2();
    const float lag = engine::math::clamp(-look.x * swayAmount, -maxSwayAmount, maxSwayAmount);
    // With a rest x of 0, a look.x of 2 gives a lag of -1, cut to -0.5 and then to the offset
    // limit -0.05.
    const float targetX = engine::math::clamp(initialPosition.x + lag, minXOffset, maxXOffset);
    engine::Vector3 local = transform().localPosition();
    local.x = engine::math::lerp(local.x, targetX, kSwayFollow);
    local.y = engine::math::lerp(local.y, 0.0f, kSwayFollow);
    transform().setLocalPosition(local);

    const float pitch = engine::math::clamp(-rotationAmount * look.y, minRotationY, maxRotationY);
    // The curve's turn is added after the clamp, so the bob can carry the yaw past the look
    // limits.
    const float yaw =
        engine::math::clamp(look.x * rotationAmount, minRotationX, maxRotationX) + swayCurveYRot.evaluate(LerpSpeed);
    const engine::Quaternion target = initialRotation * engine::Quaternion::euler(pitch, yaw, 0.0f);
    transform().setLocalRotation(engine::Quaternion::slerp(transform().localRotation(), target, kSwayFollow));
}

}  // namespace play
