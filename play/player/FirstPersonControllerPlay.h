#pragma once
// The player of scene "Play": a kinematic capsule moved by the character motor, and the motor's receiver. Each
// physics step the motor asks it for the rotation (yaw from the look inputs, turned upright against its own
// gravity) and the velocity (walk or crouch, jump, gravity with air drag), whether a collider may block it (water
// kills, the carried body and walls a portal opened do not block) and tells it of ground hits (gravity ramps).
// Every frame it reads the move input (once the start point or the lift lets it), pitches the camera and plays
// footsteps. The loader places it through PlayerStart.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/InputAction.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/CharacterMotorReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "level/input/ToushPad.h"
#include "play/carrying/Interactions.h"
#include "play/level/PlayerStart.h"
#include "play/player/AudioControler.h"
#include "play/player/PhysicsSurface.h"

namespace play {

class FirstPersonControllerPlay : public PlayerStart, public engine::CharacterMotorReceiver {
public:
    // One portal's walls that the capsule walks through while the portal is open.
    struct Colliders {
        int IDPortal = 0;
        std::vector<engine::Ref<engine::Collider>> IgnoredCollidersPortal;
    };

    static constexpr float kGravity = 9.81f;
    // Speed at which the music fades in, units per second.
    static constexpr float kEpicSpeed = 15.0f;
    static constexpr float kFootstepDelay = 0.4f;
    static constexpr float kFootstepStrength = 7.0f;
    // The physics step the prediction assumes.
    static constexpr float kPredictionStep = 0.02f;

    // The body created last; absent once it is destroyed.
    static engine::Ref<FirstPersonControllerPlay> firstPersonControllerNew;

    FirstPersonControllerPlay();
    ~FirstPersonControllerPlay() override;

    engine::Ref<engine::Text> textLog;  // optional: lists the ignored walls per portal
    engine::Vector3 Gravity{0.0f, -kGravity, 0.0f};
    bool blockingMovement = false;  // true once the move input is read
    engine::InputAction PlayerMove{"PlayerMove", engine::InputAction::Type::Value};
    engine::InputAction JumpInput{"JumpInput", engine::InputAction::Type::Button};
    engine::InputAction CrouchInput{"CrouchInput", engine::InputAction::Type::Button};
    engine::InputAction CameraMoveMaus{"CameraMoveMaus", engine::InputAction::Type::Value};
    engine::InputAction CameraMoveJoustik{"CameraMoveJoustik", engine::InputAction::Type::Value};
    bool IsCrouching = false;
    bool IsJump = false;
    float Size = 1.0f;  // player scale divisor, 0.26 to 2.4
    float WalkSpeed = 7.0f;
    float CrouchSpeed = 3.0f;
    float JumpSpeed = 8.0f;
    engine::Vector2 lookAngleMinMax{-90.0f, 90.0f};
    float CameraSensitivity = 0.5f;
    engine::Ref<engine::Transform> CameraTarget;
    std::vector<Colliders> IgnoredColliders;  // one entry per portal
    float smoothInputSpeed = 10.0f;
    float smoothVelocitySpeed = 3.0f;
    float smoothFinalDirectionSpeed = 10.0f;
    engine::Vector3 PositionPrediction;            // where the body will be one step ahead
    engine::Vector3 move_dir;                      // the last velocity handed to the motor
    engine::Ref<play::Interactions> Interactions;  // the carrying on this object
    engine::Vector3 PlanarDirection;               // facing, in the plane normal to the body's up
    engine::Vector3 m_finalMoveVector;
    engine::Vector3 m_finalMoveGravity;
    engine::Ref<engine::CharacterMotor> Motor;
    engine::Ref<engine::OnScreenJoystick> Joystick;
    engine::Ref<level::ToushPad> ToushPad;
    engine::Vector3 m_smoothFinalMoveDir;
    engine::Vector3 m_finalMoveDir;
    engine::Vector2 InputVector;
    engine::Vector2 m_inputVector;
    engine::Vector2 m_smoothInputVector;
    float m_finalSmoothCurrentSpeed = 0.0f;
    float m_currentSpeed = 0.0f;
    float m_pitch = 0.0f;
    float m_desiredPitch = 0.0f;
    std::vector<engine::Ref<engine::Collider>> GravityRamps;  // ramp volumes the body is inside
    bool RampTarget = false;
    engine::Ref<AudioControler> _audioControler;
    engine::Vector3 LastPos;
    float m_footstepDelay = 0.0f;
    engine::Ref<engine::AudioSource> StepAudioSource;
    std::shared_ptr<EasyPhysicsSurfaces::PhysicsSurface> PhysicsSurfaceData;
    // The on-screen buttons: jump while held, crouch toggled on each press.
    engine::Ref<engine::PointerTrigger> JumpButton;
    engine::Ref<engine::PointerTrigger> CrouchButton;

    ENGINE_REFLECT(FirstPersonControllerPlay, textLog, blockingMovement, Size, WalkSpeed, CrouchSpeed, JumpSpeed,
                   lookAngleMinMax, CameraSensitivity, CameraTarget, smoothInputSpeed, smoothVelocitySpeed,
                   smoothFinalDirectionSpeed, StepAudioSource, PhysicsSurfaceData, JumpButton, CrouchButton)

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    // Debug text, move input, footsteps and the camera pitch.
    void update() override;
    // Volumes tagged "GravityRamp" turn gravity toward the ground while the body is inside.
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // PlanarDirection = the body's forward.
    void InitCmera();
    // One easing step of the move input toward its direction, and of the walk velocity.
    void Smooth();
    // CameraSensitivity = "MouseSens" x ("ResolutionTarget" x 0.25 + 1): at the start (when a sensitivity is
    // stored) and on each change of the sensitivity or the resolution.
    void Sensitivity();
    // Interface buttons: crouch toggles; jump is held while pressed.
    void _Crouch() { IsCrouching = !IsCrouching; }
    void _Jump(bool held) { IsJump = held; }

    // The motor's questions (see CharacterMotorReceiver).
    void UpdateRotation(engine::Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(engine::Vector3& currentVelocity, float deltaTime) override;
    void BeforeCharacterUpdate(float) override {}
    // A blocked axis (a ceiling, a wall) loses the gravity velocity along it.
    void PostGroundingUpdate(float deltaTime) override;
    void AfterCharacterUpdate(float) override {}
    bool IsColliderValidForCollisions(engine::Collider& collider) override;
    void OnGroundHit(engine::Collider& hitCollider, engine::Vector3 hitNormal, engine::Vector3 hitPoint,
                     const engine::StabilityReport& report) override;
    void OnMovementHit(engine::Collider&, engine::Vector3, engine::Vector3, const engine::StabilityReport&) override {}
    void OnHitStabilityReport(engine::Collider&, engine::Vector3, engine::Vector3, engine::Vector3, engine::Quaternion,
                              engine::StabilityReport&) override {}
    void OnDiscreteCollision(engine::Collider&) override {}

    // PlayerStart: the hand-off from the map loader.
    engine::Vector3 up() const override;
    void placeAt(engine::Vector3 position, engine::Quaternion rotation) override;
    void beginPlay() override;

    // The signed axis of gravity's largest component (ties to the later axis) times 9.81.
    static engine::Vector3 dominantAxis(engine::Vector3 gravity);

private:
    void HandleCrouch();
    void ApplyGravity();
    void updateMusic();
    void footsteps();
    void look();
    void writeLog();
    void rampExit(const engine::Collider* ramp);
    // The touch pad and the gamepad stick: rates, turned into angles by the frame time.
    engine::Vector2 rateLookInput() const;

    // Degrees of yaw the mouse moved since the last physics step, which turns the body by them.
    float mouseYaw_ = 0.0f;

    engine::Event<>::Handle sensitivityHandle_ = 0;
    engine::Event<>::Handle resolutionHandle_ = 0;
    engine::Event<engine::InputAction&>::Handle crouchHandle_ = 0;
    engine::Event<engine::InputAction&>::Handle jumpPerformedHandle_ = 0;
    engine::Event<engine::InputAction&>::Handle jumpCancelledHandle_ = 0;
};

}  // namespace play
