#pragma once
// Drives an input system the way devices would: presses, mouse moves, fingers, gamepads and typing land in its
// raw device state and show from the next frame. Tests script input with it; a device backend can feed it too.

#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

class ScriptedInput {
public:
    explicit ScriptedInput(InputSystem& input) : input_(input) {}

    // A key or mouse button by control name (see DeviceState.h).
    void press(const std::string& control);
    void release(const std::string& control);
    // Moves the pointer; the move also counts as mouse delta.
    void moveMouse(Vector2 position);
    void scroll(Vector2 notches);

    // Fingers by id. Moving or lifting an unknown finger does nothing; a finger id that is down already
    // just moves.
    void touchDown(int fingerId, Vector2 position);
    void touchMove(int fingerId, Vector2 position);
    void touchUp(int fingerId);
    void touchCancel(int fingerId);
    // Whether the device reports a touch screen.
    void setTouchScreen(bool present) { input_.devices().touchScreen = present; }

    // Plugs a pad into the first empty slot (or a new one) and returns the slot.
    int connectGamepad(std::string name);
    void disconnectGamepad(int slot);
    // The pad in a slot, to set sticks, triggers and buttons; throws std::out_of_range for an unused slot.
    Gamepad& gamepad(int slot);
    void setButton(int slot, GamepadButton button, bool held);

    // Text typed (UTF-8).
    void type(const std::string& text);

private:
    DeviceState::Contact* contact(int fingerId);
    void lift(int fingerId, bool canceled);

    InputSystem& input_;
};

}  // namespace engine
