/*
 * Translates between gamepad buttons and their control names through one table, read by index in
 * one direction and searched in the other.
 */
#include "engine/input/Gamepad.h"

namespace engine {
namespace {

// Entries follow the order of GamepadButton, because the enum value is the index; reordering only
// one of them would mismatch the names.
constexpr std::string_view kButtonControls[kGamepadButtonCount] = {
    "gamepad south",
    "gamepad east",
    "gamepad west",
    "gamepad north",
    "gamepad left shoulder",
    "gamepad right shoulder",
    "gamepad start",
    "gamepad select",
    "gamepad left stick press",
    "gamepad right stick press",
    "gamepad dpad up",
    "gamepad dpad down",
    "gamepad dpad left",
    "gamepad dpad right",
};

}  // namespace

std::string_view gamepadButtonControl(GamepadButton button) {
    return kButtonControls[static_cast<std::size_t>(button)];
}

std::optional<GamepadButton> gamepadButtonFromControl(std::string_view control) {
    for (std::size_t i = 0; i < kGamepadButtonCount; ++i)
        if (kButtonControls[i] == control) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

}  // namespace engine
