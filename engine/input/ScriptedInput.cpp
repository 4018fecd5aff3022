/*
 * Turns calls into edits of the raw device state, fetched from input_ on each call so no copy is
 * kept here. Key, mouse and touch calls record a change next to the current state, such as pressed
 * beside held, while pad calls write straight into a numbered slot.
 */
#include "engine/input/ScriptedInput.h"

#include <stdexcept>

namespace engine {

void ScriptedInput::press(const std::string& control) {
    DeviceState& d = input_.devices();
    // Only a control that was not held counts as pressed, so repeated key-down events add nothing.
    // A press and release in a row leave it in both pressed and released.
    if (d.held.insert(control).second) d.pressed.insert(control);
}

void ScriptedInput::release(const std::string& control) {
    DeviceState& d = input_.devices();
    if (d.held.erase(control) > 0) d.released.insert(control);
}

void ScriptedInput::moveMouse(Vector2 position) {
    DeviceState& d = input_.devices();
    // Taken before the position is overwritten, or it would be zero. Moves from (0, 0) to (3, 0)
    // to (5, 1) add (5, 1) in total.
    d.mouseDelta += position - d.mousePosition;
    d.mousePosition = position;
}

void ScriptedInput::scroll(Vector2 notches) { input_.devices().scrollDelta += notches; }

// Skips lifted contacts, so an id reused after a lift gets a new entry beside the old one. The
// pointer is good only until touches changes size.
DeviceState::Contact* ScriptedInput::contact(int fingerId) {
    for (DeviceState::Contact& c : input_.devices().touches)
        if (c.fingerId == fingerId && !c.lifted) return &c;
    return nullptr;
}

void ScriptedInput::touchDown(int fingerId, Vector2 position) {
    if (DeviceState::Contact* c = contact(fingerId)) {
        c->position = position;
        return;
    }
    DeviceState::Contact added;
    added.fingerId = fingerId;
    added.position = position;
    input_.devices().touches.push_back(added);
}

void ScriptedInput::touchMove(int fingerId, Vector2 position) {
    if (DeviceState::Contact* c = contact(fingerId)) c->position = position;
}

void ScriptedInput::lift(int fingerId, bool canceled) {
    if (DeviceState::Contact* c = contact(fingerId)) {
        c->lifted = true;
        c->canceled = canceled;
    }
}

void ScriptedInput::touchUp(int fingerId) { lift(fingerId, false); }

void ScriptedInput::touchCancel(int fingerId) { lift(fingerId, true); }

int ScriptedInput::connectGamepad(std::string name) {
    std::vector<Gamepad>& pads = input_.devices().gamepads;
    std::size_t slot = 0;
    while (slot < pads.size() && pads[slot].connected) ++slot;
    if (slot == pads.size()) pads.emplace_back();
    pads[slot] = Gamepad{};
    pads[slot].name = std::move(name);
    pads[slot].connected = true;
    return static_cast<int>(slot);
}

void ScriptedInput::disconnectGamepad(int slot) {
    Gamepad& pad = gamepad(slot);
    // Clears the pad but keeps its slot, so other pads keep their numbers and connectGamepad can
    // fill the gap.
    pad = Gamepad{};
}

Gamepad& ScriptedInput::gamepad(int slot) {
    std::vector<Gamepad>& pads = input_.devices().gamepads;
    if (slot < 0 || static_cast<std::size_t>(slot) >= pads.size()) throw std::out_of_range("no gamepad in that slot");
    return pads[static_cast<std::size_t>(slot)];
}

void ScriptedInput::setButton(int slot, GamepadButton button, bool held) {
    gamepad(slot).buttons[static_cast<std::size_t>(button)] = held;
}

void ScriptedInput::type(const std::string& text) { input_.devices().typedText += text; }

}  // namespace engine
