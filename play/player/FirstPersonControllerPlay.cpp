/*
 * Frame updates gather input, and the motor's calls turn it into motion. update() stores the move
 * input and adds up mouse yaw; UpdateRotation() spends that yaw and rights the body against
 * Gravity, while UpdateVelocity() combines eased walking with a separate gravity velocity. Ramp
 * contacts change Gravity, which then steers falling, jumping and the upright turn alike. The
 * settings events stay joined from awake to destruction, the input actions just while the
 * component is enabled.
 */
#include "play/player/FirstPersonControllerPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/CursorLock.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Preferences.h"
#include "level/input/HeldButton.h"
#include "level/options/OptionKeys.h"
#include "level/settings/SettingsEvents.h"
#include "play/level/KillSystem.h"
#include "play/player/PlayerBindings.h"
#include "play/portals/AnimAydioPlay.h"

namespace play {

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Lengths up to this count as zero when a direction is normalised.
constexpr float kTinyLength = 1e-5f;
// The mouse and the gamepad stick scaled against the touch pad's pixels.
constexpr float kMouseLookScale = 3.0f;
constexpr float kPadLookScale = 8.0f;
// The mouse reports how far it moved in a frame, not a rate: its pixels turn the view by the angle they give in a
// frame of this length at any frame rate. Multiplied by each frame's time instead, the same move turned three
// times as far at 20 frames a second as at 60, and the physics steps of a frame took it once each (or not at all).
constexpr float kMouseFrameSeconds = 1.0f / 60.0f;
// Degrees a unit of look input turns, times the sensitivity.
constexpr float kDegreesPerInput = 15.0f;

// The zero result lets UpdateRotation() recognise a direction with no part in the plane and choose
// another, where a division would give meaningless values.
Vector3 normalizedOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kTinyLength ? v / length : Vector3::zero();
}

Vector3 projectedUnit(Vector3 v, Vector3 planeNormal) {
    return normalizedOrZero(Vector3::projectOnPlane(v, planeNormal));
}

Vector2 moveTowardsFraction(Vector2 current, Vector2 target, float fraction) {
    return Vector2::lerp(current, target, fraction);
}

}  // namespace

engine::Ref<FirstPersonControllerPlay> FirstPersonControllerPlay::firstPersonControllerNew;

FirstPersonControllerPlay::FirstPersonControllerPlay() {
    bindPlayerMove(PlayerMove);
    bindJumpInput(JumpInput);
    bindCrouchInput(CrouchInput);
    bindCameraMoveMaus(CameraMoveMaus);
    bindCameraMoveJoustik(CameraMoveJoustik);
}

FirstPersonControllerPlay::~FirstPersonControllerPlay() = default;

void FirstPersonControllerPlay::awake() {
    firstPersonControllerNew = this;
    Interactions = gameObject().getComponent<play::Interactions>();
    Motor = gameObject().getComponent<engine::CharacterMotor>();
    Joystick = gameObject().getComponentInChildren<engine::OnScreenJoystick>(true);
    ToushPad = gameObject().getComponentInChildren<level::ToushPad>(true);
    sensitivityHandle_ = level::SettingsEvents::_Sensitivity.subscribe([this] { Sensitivity(); }, this);
    // The look speed depends on the resolution setting too, so both events run the same
    // recalculation.
    resolutionHandle_ = level::SettingsEvents::_Resolution.subscribe([this] { Sensitivity(); }, this);
    // The facing must be set before the first UpdateRotation(), which turns the stored direction
    // and would otherwise start from a zero vector.
    InitCmera();
}

void FirstPersonControllerPlay::onEnable() {
    for (engine::InputAction* action : {&PlayerMove, &JumpInput, &CrouchInput, &CameraMoveMaus, &CameraMoveJoustik})
        action->enable();
    crouchHandle_ = CrouchInput.performed.subscribe([this](engine::InputAction&) { _Crouch(); });
    // One handler serves press and release: it reads the button's state, so IsJump follows the
    // button as long as both events are joined.
    const auto jump = [this](engine::InputAction& action) { _Jump(action.isPressed()); };
    jumpPerformedHandle_ = JumpInput.performed.subscribe(jump);
    jumpCancelledHandle_ = JumpInput.cancelled.subscribe(jump);
    // On the desktop the mouse looks around: the cursor stays in the window, hidden.
    engine::CursorLock::current().setLocked(true);
}

void FirstPersonControllerPlay::start() {
    // Read here and not in awake(), because AudioControler sets the static in its own awake(),
    // which may run after this one.
    _audioControler = AudioControler::audioControler;
    // The render scale shrinks the mouse's pixels from the start, not only once a setting changes: without this a
    // window pixel turned the view two thirds as far at the default scale until the first settings event.
    if (engine::prefs::Preferences::store().hasKey(level::options::MouseSens)) Sensitivity();
    if (Motor) Motor->setReceiver(this);
    level::bindHeld(JumpButton.get(), this, [this](bool held) { _Jump(held); });
    // Crouch is a toggle, so the release is ignored; acting on it would undo the press.
    level::bindHeld(CrouchButton.get(), this, [this](bool held) {
        if (held) _Crouch();
    });
}

void FirstPersonControllerPlay::onDisable() {
    CrouchInput.performed.unsubscribe(crouchHandle_);
    JumpInput.performed.unsubscribe(jumpPerformedHandle_);
    JumpInput.cancelled.unsubscribe(jumpCancelledHandle_);
    for (engine::InputAction* action : {&PlayerMove, &JumpInput, &CrouchInput, &CameraMoveMaus, &CameraMoveJoustik})
        action->disable();
    engine::CursorLock::current().setLocked(false);
}

void FirstPersonControllerPlay::onDestroy() {
    level::SettingsEvents::_Sensitivity.unsubscribe(sensitivityHandle_);
    level::SettingsEvents::_Resolution.unsubscribe(resolutionHandle_);
    level::unbindHeld(JumpButton.get(), this);
    level::unbindHeld(CrouchButton.get(), this);
}

void FirstPersonControllerPlay::Sensitivity() {
    const auto& store = engine::prefs::Preferences::store();
    // A stored sensitivity of 0.5 with a resolution value of 2 gives 0.5 * (2 * 0.25 + 1) = 0.75.
    CameraSensitivity = store.getFloat(level::options::MouseSens) *
                        (static_cast<float>(store.getInt(level::options::ResolutionTarget)) * 0.25f + 1.0f);
}

void FirstPersonControllerPlay::InitCmera() { PlanarDirection = transform().forward(); }

void FirstPersonControllerPlay::update() {
    if (textLog) writeLog();
    if (blockingMovement) {
        const Vector2 stick = Joystick ? Joystick->direction() : Vector2();
        // The sum may be longer than 1, as when keys and stick are used together; Smooth() reduces
        // it to a direction.
        InputVector = PlayerMove.readVector2() + stick;
    }
    footsteps();
    look();
    // Yaw is added up here and not applied, since a frame may contain no physics step or several.
    // At the default sensitivity of 0.5 a mouse x of 10 adds 10 * 3 / 60 * 0.5 * 15 = 3.75
    // degrees.
    mouseYaw_ +=
        CameraMoveMaus.readVector2().x * kMouseLookScale * kMouseFrameSeconds * CameraSensitivity * kDegreesPerInput;
}

void FirstPersonControllerPlay::writeLog() {
    std::string text;
    for (const Colliders& portal : IgnoredColliders) {
        if (portal.IgnoredCollidersPortal.empty()) continue;
        text += "--==" + std::to_string(portal.IDPortal) + "==--\n";
        for (const engine::Ref<engine::Collider>& wall : portal.IgnoredCollidersPortal)
            if (wall) text += wall->gameObject().name() + "\n";
    }
    textLog->text = text;
}

Vector2 FirstPersonControllerPlay::rateLookInput() const {
    const Vector2 touch = ToushPad ? ToushPad->InputTouch : Vector2();
    return touch + CameraMoveJoustik.readVector2() * kPadLookScale;
}

void FirstPersonControllerPlay::look() {
    const float dt = engine::Time::deltaTime();
    const float input = dt * rateLookInput().y + kMouseFrameSeconds * CameraMoveMaus.readVector2().y * kMouseLookScale;
    // The wanted pitch is clamped, not just the shown one, so pushing past a limit stores nothing
    // up and looking back answers at once. The negative factor makes positive input lower the
    // pitch angle.
    m_desiredPitch = engine::math::clamp(m_desiredPitch + input * (CameraSensitivity * -kDegreesPerInput),
                                         lookAngleMinMax.x, lookAngleMinMax.y);
    // The shown pitch covers a share of the remaining way each frame: a third at 60 frames a
    // second.
    m_pitch = engine::math::lerp(m_pitch, m_desiredPitch, dt * 20.0f);
    if (CameraTarget) CameraTarget->setLocalEulerAngles({m_pitch, 0.0f, 0.0f});
}

void FirstPersonControllerPlay::footsteps() {
    // The delay stands still while the player is airborne or idle, so a short stop does not bring
    // the next step forward.
    if (!Motor || !Motor->isStableOnGround() || InputVector.magnitude() <= 0.1f) return;
    if (m_footstepDelay > 0.0f) m_footstepDelay -= engine::Time::deltaTime();
    if (m_footstepDelay > 0.0f) return;
    m_footstepDelay = kFootstepDelay;
    if (!StepAudioSource || !PhysicsSurfaceData) return;
    if (engine::AudioClipRef clip = PhysicsSurfaceData->GetFootstepSound(kFootstepStrength))
        StepAudioSource->playOneShot(clip);
}

void FirstPersonControllerPlay::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
    // mouseYaw_ is already in degrees and takes no time factor. It is cleared once used, or a
    // second physics step in the same frame would turn the body by it again.
    const float angle = deltaTime * rateLookInput().x * CameraSensitivity * kDegreesPerInput + mouseYaw_;
    mouseYaw_ = 0.0f;
    const Vector3 bodyUp = transform().up();
    PlanarDirection = Quaternion::euler(bodyUp * angle) * PlanarDirection;
    // The double cross product removes the part along the body's up: with up (0, 1, 0), a
    // direction (1, 2, 0) becomes (1, 0, 0).
    PlanarDirection = Vector3::cross(bodyUp, Vector3::cross(PlanarDirection, bodyUp));

    const Vector3 motorUp = Motor ? Motor->characterUp() : bodyUp;
    const Vector3 motorForward = Motor ? Motor->characterForward() : transform().forward();
    const Quaternion planar = Quaternion::lookRotation(PlanarDirection, bodyUp);
    Vector3 wanted = projectedUnit(planar * Vector3::forward(), motorUp);
    // When the facing runs along the motor's up, its projection vanishes; the up side of the
    // planar rotation then supplies a usable direction.
    if (wanted == Vector3::zero()) wanted = projectedUnit(planar * Vector3::up(), motorUp);

    // The exponential makes the easing independent of step length: a step of 0.02 s covers 1 -
    // e^-0.4, about 33% of the turn, and two steps of 0.01 s cover the same.
    const Vector3 forward = Vector3::slerp(motorForward, wanted, 1.0f - std::exp(-20.0f * deltaTime)).normalized();
    Quaternion rotation = Quaternion::lookRotation(forward, motorUp);

    // Turn upright against gravity.
    const Vector3 currentUp = rotation * Vector3::up();
    const Vector3 target = Vector3::slerp(currentUp, -Gravity.normalized(), 1.0f - std::exp(-10.0f * deltaTime));
    // The righting turn goes on the left, so it acts on the finished yaw. At 0.02 s it covers
    // about 18% of the tilt, which spreads a change of gravity over several steps.
    currentRotation = Quaternion::fromToRotation(currentUp, target) * rotation;
}

void FirstPersonControllerPlay::UpdateVelocity(Vector3& currentVelocity, float /*deltaTime*/) {
    // The order matters: HandleCrouch() sets the speed that Smooth() eases toward, ApplyGravity()
    // sets the second term of the sum, and updateMusic() reads the new move_dir. The motor's
    // incoming velocity is overwritten, so a push from elsewhere must go into one of the two terms
    // to last.
    HandleCrouch();
    Smooth();
    ApplyGravity();
    move_dir = m_finalMoveVector + m_finalMoveGravity;
    currentVelocity = move_dir;
    updateMusic();
    // Position plus v * t plus half g * t * t: falling at 10 under 9.81, the body is expected 0.2
    // + 0.002 lower.
    PositionPrediction =
        transform().position() + move_dir * kPredictionStep + Gravity * (kPredictionStep * kPredictionStep * 0.5f);
}

void FirstPersonControllerPlay::HandleCrouch() {
    m_currentSpeed = (IsCrouching ? CrouchSpeed : WalkSpeed) / Size;
    if (!Motor) return;
    // Each call covers a tenth of the remaining way, so crouching at Size 1 takes the height from
    // 2.0 to 1.94 first. The two targets keep the capsule's top at 0.2 (-0.8 + 1.0 and -0.5 +
    // 0.7), so crouching draws up the bottom, from -1.8 to -1.2. The radius is set without easing.
    const float height = engine::math::lerp(Motor->capsuleHeight(), (IsCrouching ? 1.4f : 2.0f) / Size, 0.1f);
    const float centre = engine::math::lerp(Motor->capsuleCenter().y, (IsCrouching ? -0.5f : -0.8f) / Size, 0.1f);
    Motor->setCapsuleDimensions(0.35f / Size, height, centre);
}

void FirstPersonControllerPlay::Smooth() {
    const float dt = engine::Time::deltaTime();
    const float length = InputVector.magnitude();
    // Only the direction counts: (1, 1) becomes about (0.71, 0.71), so diagonals are no faster,
    // and a stick tilted to (0.3, 0) walks at full speed.
    m_inputVector = length > kTinyLength ? InputVector / length : Vector2();
    m_smoothInputVector = moveTowardsFraction(m_smoothInputVector, m_inputVector, dt * smoothInputSpeed);
    const engine::Transform& body = transform();
    m_finalMoveDir = body.forward() * m_smoothInputVector.y + body.right() * m_smoothInputVector.x;
    m_finalSmoothCurrentSpeed = engine::math::lerp(m_finalSmoothCurrentSpeed, m_currentSpeed, dt * smoothVelocitySpeed);
    // Input, speed and direction are eased separately, so releasing the keys lets the walk run out
    // instead of stopping it dead. The direction is eased in world space and so also lags behind a
    // turn of the body.
    m_smoothFinalMoveDir = Vector3::lerp(m_smoothFinalMoveDir, m_finalMoveDir, dt * smoothFinalDirectionSpeed);
    m_finalMoveVector = m_smoothFinalMoveDir * m_finalSmoothCurrentSpeed;
}

void FirstPersonControllerPlay::ApplyGravity() {
    const bool grounded = Motor && Motor->isStableOnGround();
    // Crouching suppresses the jump. IsJump stays set while the button is held, so the body jumps
    // again on each landing.
    const bool jumping = IsJump && !IsCrouching;
    if (grounded && !jumping) {
        m_finalMoveGravity = Vector3::zero();
        return;
    }
    if (grounded) {
        Motor->forceUnground(0.1f);
        // The jump goes against the current gravity, so it also works on a floor turned by a ramp.
        // It replaces the gravity velocity; at Size 1 it starts at 8.
        m_finalMoveGravity = -Gravity.normalized() * (JumpSpeed / Size);
        return;
    }
    // Air drag grows with the fall speed, so a long fall levels off (near 48.5 for 9.81).
    const float dt = engine::Time::deltaTime();
    const float drag = m_finalMoveGravity.magnitude() / 120.0f;
    // Falling uses twice Gravity, so without drag a jump at 8 would rise 8 * 8 / (2 * 19.62),
    // about 1.6 units. The drag balances it where v * v / 120 equals 19.62.
    Vector3 fallen = m_finalMoveGravity + 2.0f * Gravity * dt;
    fallen = fallen - fallen * (drag * dt);
    m_finalMoveGravity = fallen;
}

void FirstPersonControllerPlay::updateMusic() {
    AudioControler* music = _audioControler.get();
    if (!music) return;
    const float speed = move_dir.magnitude();
    // EpicActive lets each crossing of the threshold start one fade; without it every physics step
    // would restart the tween. A speed of exactly 15 counts as fast.
    if (music->EpicActive && speed < kEpicSpeed) {
        music->EpicActive = false;
        music->EpicAudioDeActive();
    } else if (!music->EpicActive && speed >= kEpicSpeed) {
        music->EpicActive = true;
        music->EpicAudioActive();
    }
}

void FirstPersonControllerPlay::PostGroundingUpdate(float /*deltaTime*/) {
    const Vector3 position = transform().position();
    for (int axis = 0; axis < 3; ++axis)
        if (position[axis] == LastPos[axis]) m_finalMoveGravity[axis] = 0.0f;
    LastPos = position;
}

bool FirstPersonControllerPlay::IsColliderValidForCollisions(engine::Collider& collider) {
    if (collider.gameObject().tag() == "Water")
        if (KillSystem* kill = KillSystem::_KillSystem.get()) kill->KillWater = true;
    if (Interactions && Interactions->GrabCollider.get() == &collider) return false;
    for (const Colliders& portal : IgnoredColliders)
        for (const engine::Ref<engine::Collider>& wall : portal.IgnoredCollidersPortal)
            if (wall.get() == &collider) return false;
    return true;
}

void FirstPersonControllerPlay::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "GravityRamp") return;
    GravityRamps.emplace_back(&other);
    RampTarget = true;
}

void FirstPersonControllerPlay::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag() == "GravityRamp") rampExit(&other);
}

void FirstPersonControllerPlay::OnGroundHit(engine::Collider& hitCollider, Vector3 hitNormal, Vector3 /*hitPoint*/,
                                            const engine::StabilityReport& /*report*/) {
    // Gravity follows the ground when the surface hit is itself tagged and the body is inside a
    // ramp volume; touching a ramp from outside changes nothing.
    if (hitCollider.gameObject().tag() != "GravityRamp" || GravityRamps.empty() || !RampTarget) return;
    // Gravity points into the surface: a normal of (1, 0, 0) gives (-9.81, 0, 0).
    Gravity = hitNormal * -kGravity;
    // A ramp volume switched off while the body was inside gave no exit: its leaving is found here.
    engine::Collider* first = GravityRamps.front().get();
    // This comes after the new gravity is set, so that leaving the last volume can still snap it
    // to an axis. A destroyed volume arrives as null, and rampExit() then drops the dead entries.
    if (!first || !first->gameObject().activeInHierarchy()) rampExit(first);
}

void FirstPersonControllerPlay::rampExit(const engine::Collider* ramp) {
    // A destroyed volume leaves with it.
    std::erase_if(GravityRamps,
                  [ramp](const engine::Ref<engine::Collider>& entry) { return !entry || entry.get() == ramp; });
    // Overlapping volumes hand over to each other: gravity stays as it is until the last one is
    // left.
    if (!GravityRamps.empty()) return;
    RampTarget = false;
    // A slanted gravity from the middle of a ramp would otherwise remain for good.
    Gravity = dominantAxis(Gravity);
}

Vector3 FirstPersonControllerPlay::dominantAxis(Vector3 gravity) {
    const float ax = std::fabs(gravity.x), ay = std::fabs(gravity.y), az = std::fabs(gravity.z);
    const auto signedAxis = [](float component, Vector3 axis) {
        return axis * (component >= 0.0f ? kGravity : -kGravity);
    };
    // (-3, -9, 2) gives (0, -9.81, 0). A tie of x and y goes to y, a tie with z for the largest
    // goes to z, and a zero vector ends as (0, 0, 9.81).
    if (ax > ay && ax > az) return signedAxis(gravity.x, Vector3::right());
    if (ay >= ax && ay > az) return signedAxis(gravity.y, Vector3::up());
    return signedAxis(gravity.z, Vector3::forward());
}

Vector3 FirstPersonControllerPlay::up() const { return Motor ? Motor->characterUp() : transform().up(); }

void FirstPersonControllerPlay::placeAt(Vector3 position, Quaternion rotation) {
    if (Motor)
        Motor->setPositionAndRotation(position, rotation);
    else
        transform().setPositionAndRotation(position, rotation);
}

void FirstPersonControllerPlay::beginPlay() {
    if (AnimAydioPlay* gun = AnimAydioPlay::animAydioPlay.get()) gun->StartPlay(0);
    blockingMovement = true;
    // The facing is taken from the transform as it stands, so placeAt() must come first; a
    // direction kept from before the move would turn the body back toward it.
    InitCmera();
    Smooth();
}

}  // namespace play
