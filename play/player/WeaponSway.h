#pragma once
// The gun view model's sway: it lags behind the look, bobs while the player walks, and draws back when a wall is
// close in front of the camera (a portal surface does not count), every physics step.

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "level/input/ToushPad.h"

namespace play {

class FirstPersonControllerPlay;

class WeaponSway : public engine::Behaviour {
public:
    // How far the wall probe reaches, and the distance under which a wall pushes the gun back.
    static constexpr float kProbeLength = 2.0f;
    static constexpr float kWallDistance = 0.5f;
    // The gun's local z with no wall near.
    static constexpr float kRestZ = 0.03f;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> CamDefoltPos;  // the wall probe starts at its position
    engine::Ref<level::ToushPad> toushS;
    float WallZ = kRestZ;
    float WallZSmooth = 2.0f;
    float swayAmount = 0.5f;
    float maxSwayAmount = 0.5f;
    float rotationAmount = 0.7f;
    float maxXOffset = 0.05f;
    float minXOffset = -0.05f;
    float maxRotationY = 6.0f;
    float minRotationY = -9.0f;
    float maxRotationX = 6.0f;
    float minRotationX = -9.0f;
    engine::Vector2 m_smoothInputVector;
    float Speed = 0.0f;
    engine::Vector3 position_old;
    float LerpSpeed = 0.0f;  // the bob's phase, 0 to 1
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::AnimationCurve swayCurveY;     // the bob's height by phase
    engine::AnimationCurve swayCurveYRot;  // the bob's turn by phase, degrees
    engine::Ref<play::FirstPersonControllerPlay> FirstPersonControllerPlay;
    std::uint32_t mask = engine::PhysicsSettings::kDefaultRaycastLayers;

    ENGINE_REFLECT(WeaponSway, Camera, CamDefoltPos, toushS, WallZSmooth, swayAmount, maxSwayAmount, rotationAmount,
                   maxXOffset, minXOffset, maxRotationY, minRotationY, maxRotationX, minRotationX, swayCurveY,
                   swayCurveYRot, FirstPersonControllerPlay, mask)

    // Keeps the local pose it starts in as the rest pose.
    void start() override;
    void fixedUpdate() override;

private:
    void followMovement();
    void probeWall();
    void sway();
};

}  // namespace play
