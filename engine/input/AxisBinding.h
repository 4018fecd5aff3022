#pragma once
// A named axis ("Horizontal", "Jump", ...): a value in [-1, 1] from keys or buttons, a gamepad axis and the
// mouse, whichever is pushed furthest. Key input eases toward its target at `sensitivity` per second and
// back to rest at `gravity` per second; a sensitivity of 0 or less makes it jump at once.

#include <string>
#include <vector>

namespace engine {

enum class GamepadAxis { None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
enum class MouseAxis { None, X, Y, Wheel };

struct AxisBinding {
    std::string name;
    std::vector<std::string> positive;  // control names (keys, mouse or gamepad buttons)
    std::vector<std::string> negative;
    GamepadAxis gamepadAxis = GamepadAxis::None;
    MouseAxis mouseAxis = MouseAxis::None;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;         // reversing direction starts from 0
    float deadZone = 0.19f;   // gamepad values below it read 0
    float mouseScale = 0.1f;  // axis units per pixel (or wheel notch)
};

}  // namespace engine
