#pragma once
// The editor's free-flying body in scene "Building": a capsule that walks along the ground under keyboard or
// on-screen joystick, climbs or sinks while an up or down button is held, and looks around through the touch look
// pad. The body only turns about the vertical axis; the camera sits on CameraTarget, which pitches. There is no
// gravity: with no fly button held the body hovers. The placement tool casts its rays from this camera, and the link
// editor moves the body through `_this`.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerTrigger.h"
#include "level/input/ToushPad.h"

namespace editor {

class FirstPersonControllerBuild : public engine::Behaviour {
public:
    // Vertical speed while a fly button is held, units per second.
    static constexpr float kFlySpeed = 4.0f;
    // The physics step the move assumes, whatever the measured one.
    static constexpr float kStep = 0.02f;
    // A drag on the look pad turns the view by its pixels, as its delta would in a frame of this length: taken as a
    // rate times each frame's time, the same drag turned three times as far at 20 frames a second as at 60.
    static constexpr float kPadFrameSeconds = 1.0f / 60.0f;
    static constexpr float kDegreesPerLook = 15.0f;

    // The body that started last; absent once it is destroyed.
    static engine::Ref<FirstPersonControllerBuild> _this;

    engine::Vector2 lookAngleMinMax{-90.0f, 90.0f};  // pitch limits, degrees
    float CameraSensitivity = 0.5f;                  // the stored "MouseSens" at start and on every edit
    engine::Ref<engine::Transform> CameraTarget;     // child that carries the camera and takes the pitch
    engine::Vector3 m_MoveDir;  // x, z: horizontal velocity of the last step; y: vertical speed of the next step
    engine::Ref<engine::OnScreenJoystick> joystick;
    engine::Ref<level::ToushPad> ToushPad;
    float m_WalkSpeed = 5.0f;  // units per second whenever there is movement input
    engine::Vector2 m_Input;   // this step's movement input (x sideways, y forward), at most 1 long
    engine::Ref<engine::CharacterController> m_CharacterController;
    bool verx = false;                 // flying up
    bool niz = false;                  // flying down
    bool sensor_end_djoistik = false;  // true: keyboard axes and keys drive the body; false: joystick and buttons
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    float m_desiredYaw = 0.0f;
    float m_desiredPitch = 0.0f;
    // The on-screen fly buttons: held, the body climbs or sinks.
    engine::Ref<engine::PointerTrigger> UpButton;
    engine::Ref<engine::PointerTrigger> DownButton;

    ENGINE_REFLECT(FirstPersonControllerBuild, lookAngleMinMax, CameraSensitivity, CameraTarget, joystick, ToushPad,
                   m_WalkSpeed, sensor_end_djoistik, UpButton, DownButton)

    // Becomes `_this`, takes the controller on its object, binds the fly buttons and listens to sensitivity edits;
    // a stored sensitivity is taken at once.
    void start() override;
    void onDestroy() override;
    // Look, every frame.
    void update() override;
    // Input, then move, every physics step.
    void fixedUpdate() override;

    // The fly buttons' press and release.
    void UP_fly_trye() { verx = true; }
    void UP_fly_false() { verx = false; }
    void DOWN_fly_true() { niz = true; }
    void DOWN_fly_false() { niz = false; }

    // CameraSensitivity = the stored float "MouseSens", as it is.
    void Sensitivity();

private:
    void readInput();
    void move();
    // Keyboard mode: a flag follows its key axis when the axis comes to read exactly 1 or 0. Only a change of the
    // reading counts, so a fly button held on the screen is not cleared by a key that stays up.
    static void followKey(bool& flag, float axis, float& lastReading);

    engine::Event<>::Handle sensitivityHandle_ = 0;
    float lastDownReading_ = 0.0f, lastUpReading_ = 0.0f;
    // The pad's drag total at the last frame.
    engine::Vector2 lastPadDrag_;
    // The pixels dragged on the pad since the last frame.
    engine::Vector2 padDrag();
};

}  // namespace editor
