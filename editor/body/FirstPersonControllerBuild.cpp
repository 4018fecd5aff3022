/*
 * Drives the editor's flying body in two rhythms. Each frame, update() turns pad drags into a
 * wanted yaw and pitch and eases the shown angles towards them; each physics step, fixedUpdate()
 * reads the movement input and moves the character controller. The fly flags verx and niz link the
 * on-screen buttons, the keys and the vertical speed. start() hooks up the sensitivity event and
 * the buttons, and onDestroy() must undo those bindings because their callbacks capture this.
 */
#include "editor/body/FirstPersonControllerBuild.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/prefs/Preferences.h"
#include "level/input/HeldButton.h"
#include "level/options/OptionKeys.h"
#include "level/settings/SettingsEvents.h"

namespace editor {

engine::Ref<FirstPersonControllerBuild> FirstPersonControllerBuild::_this;

void FirstPersonControllerBuild::start() {
    _this = this;
    m_CharacterController = gameObject().getComponent<engine::CharacterController>();
    sensitivityHandle_ = level::SettingsEvents::_Sensitivity.subscribe([this] { Sensitivity(); }, this);
    // A sensitivity the player stored counts from the start, not only after the next edit.
    if (engine::prefs::Preferences::store().hasKey(level::options::MouseSens)) Sensitivity();
    level::bindHeld(UpButton.get(), this, [this](bool held) { held ? UP_fly_trye() : UP_fly_false(); });
    level::bindHeld(DownButton.get(), this, [this](bool held) { held ? DOWN_fly_true() : DOWN_fly_false(); });
    // Both yaws begin at the heading the body was placed with; starting from 0 would swing it
    // round during the first frames.
    m_yaw = m_desiredYaw = transform().eulerAngles().y;
}

void FirstPersonControllerBuild::onDestroy() {
    level::SettingsEvents::_Sensitivity.unsubscribe(sensitivityHandle_);
    level::unbindHeld(UpButton.get(), this);
    level::unbindHeld(DownButton.get(), this);
}

void FirstPersonControllerBuild::Sensitivity() {
    // The present value is the fallback, so a missing key changes nothing.
    CameraSensitivity = engine::prefs::Preferences::store().getFloat(level::options::MouseSens, CameraSensitivity);
}

void FirstPersonControllerBuild::update() {
    const float dt = engine::Time::deltaTime();
    // At sensitivity 0.5 a pixel is worth 0.5 * 15 / 60 = 0.125 degrees, so an 80 pixel drag turns
    // the view by 10 degrees.
    const engine::Vector2 look = padDrag() * (CameraSensitivity * kDegreesPerLook * kPadFrameSeconds);
    m_desiredYaw += look.x;
    // Clamping the wanted pitch itself keeps a drag past the limit from piling up and having to be
    // dragged back. Yaw has no limit and may run past 360.
    m_desiredPitch = engine::math::clamp(m_desiredPitch - look.y, lookAngleMinMax.x, lookAngleMinMax.y);

    // Share of the remaining angle closed this frame: a third at 60 frames a second. The clamp
    // stops frames longer than 0.05 s from overshooting.
    const float k = engine::math::clamp01(dt * 20.0f);
    m_yaw += (m_desiredYaw - m_yaw) * k;
    m_pitch += (m_desiredPitch - m_pitch) * k;

    engine::Transform& body = transform();
    const engine::Vector3 euler = body.eulerAngles();
    body.setEulerAngles({euler.x, m_yaw, euler.z});
    if (CameraTarget) CameraTarget->setLocalEulerAngles({m_pitch, 0.0f, 0.0f});
    // Any tilt of the body dies away.
    const engine::Quaternion upright = engine::Quaternion::euler(0.0f, body.eulerAngles().y, 0.0f);
    body.setRotation(engine::Quaternion::slerp(body.rotation(), upright, dt * 6.0f));
}

engine::Vector2 FirstPersonControllerBuild::padDrag() {
    const level::ToushPad* pad = ToushPad.get();
    if (!pad) return {};
    // Drags, not pointer places: a release and the next press within one frame move nothing.
    const engine::Vector2 moved = pad->DragTotal - lastPadDrag_;
    lastPadDrag_ = pad->DragTotal;
    return moved;
}

void FirstPersonControllerBuild::fixedUpdate() {
    readInput();
    move();
}

void FirstPersonControllerBuild::readInput() {
    const engine::InputSystem& input = engine::InputSystem::current();
    engine::Vector2 axes;
    if (sensor_end_djoistik)
        axes = {input.getAxis("Horizontal"), input.getAxis("Vertical")};
    else if (joystick)
        axes = joystick->direction();
    if (axes.sqrMagnitude() > 1.0f) axes = axes.normalized();
    m_Input = axes;
}

void FirstPersonControllerBuild::move() {
    engine::Transform& body = transform();
    engine::Vector3 direction = body.forward() * m_Input.y + body.right() * m_Input.x;

    if (engine::CharacterController* controller = m_CharacterController.get()) {
        engine::RaycastHit ground;
        if (engine::Physics::sphereCast(body.position(), controller->radius(), engine::Vector3::down(), ground,
                                        controller->height() * 0.5f, engine::PhysicsSettings::kAllLayers,
                                        engine::TriggerHits::Ignore)) {
            const engine::Vector3 n = ground.normal;
            const float normalSquared = n.sqrMagnitude();
            // Takes out the part of the direction along the ground normal. Walking (0, 0, 1) into
            // a slope with normal (0, 0.8, -0.6) gives (0, 0.48, 0.64), which is (0, 0.6, 0.8) at
            // unit length, so z speed is 4 of the 5 units.
            if (normalSquared > std::numeric_limits<float>::min())
                direction = direction - n * (engine::Vector3::dot(direction, n) / normalSquared);
        }
    }

    // Only the direction of the input counts: any deflection walks at the full speed.
    const float length = direction.magnitude();
    const engine::Vector3 unit = length > 0.00001f ? direction / length : engine::Vector3::zero();
    m_MoveDir.x = unit.x * m_WalkSpeed;
    m_MoveDir.z = unit.z * m_WalkSpeed;
    if (m_CharacterController) m_CharacterController->move(m_MoveDir * kStep);

    // Set after the move, so a fly button acts from the next step; up wins when both flags are
    // set.
    m_MoveDir.y = verx ? kFlySpeed : niz ? -kFlySpeed : 0.0f;
    if (!sensor_end_djoistik) return;
    const engine::InputSystem& input = engine::InputSystem::current();
    followKey(niz, input.getAxis("left ctrl"), lastDownReading_);
    followKey(verx, input.getAxis("Jump"), lastUpReading_);
}

// For readings 0, 0.4, 1, 0.4, 0 the flag rises at 1 and falls at the last 0; values between leave
// it as it was.
void FirstPersonControllerBuild::followKey(bool& flag, float axis, float& lastReading) {
    if (axis == lastReading) return;
    lastReading = axis;
    if (axis == 1.0f) flag = true;
    if (axis == 0.0f) flag = false;
}

}  // namespace editor
