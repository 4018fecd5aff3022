#pragma once
// The state of one gamepad slot. A slot stays in the list after its pad is unplugged, with an empty name
// in the list of gamepad names, the way players' pads come and go.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr std::size_t kGamepadButtonCount = 14;

// The control name of a button: "gamepad south", "gamepad left shoulder", "gamepad left stick press",
// "gamepad dpad up", ...
std::string_view gamepadButtonControl(GamepadButton button);
// The button a control name stands for, if it names one.
std::optional<GamepadButton> gamepadButtonFromControl(std::string_view control);

struct Gamepad {
    std::string name;
    bool connected = false;
    Vector2 leftStick;  // each axis in [-1, 1], +Y up
    Vector2 rightStick;
    float leftTrigger = 0.0f;  // [0, 1]
    float rightTrigger = 0.0f;
    std::array<bool, kGamepadButtonCount> buttons{};

    bool held(GamepadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
};

}  // namespace engine
