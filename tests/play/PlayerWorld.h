#pragma once
// A player body in a headless physics world: the motor capsule with FirstPersonControllerPlay, its camera pivot,
// touch look pad and joystick, an in-memory preference store, scripted input and (optionally) a floor whose top is
// at height 0. Frames are one physics step each.

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/testing/Harness.h"
#include "level/input/ToushPad.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace playtest {

class PlayerWorld {
public:
    static constexpr float kStep = 0.02f;

    explicit PlayerWorld(bool withFloor = true, engine::Vector3 start = {0, 1.9f, 0});

    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore& store;
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};
    engine::GameObject& player;
    engine::CharacterMotor& motor;
    play::FirstPersonControllerPlay& body;
    level::ToushPad& pad;
    engine::OnScreenJoystick& joystick;

    void steps(int count) { h.steps(count, kStep); }
    void seconds(float time) { steps(static_cast<int>(time / kStep + 0.5f)); }
    // A static box of full size `size` centred at `position`, with a tag.
    engine::BoxCollider& box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             const std::string& tag = "Untagged");
    // Holds the on-screen joystick deflected by `pixels` (a full deflection is the joystick's range).
    void pushJoystick(engine::Vector2 pixels);
    engine::Vector3 position() const { return player.transform().position(); }
};

}  // namespace playtest
