/*
 * Turns SDL2 events into changes of an input system's raw device state. Each event goes to handle,
 * which translates SDL's codes, ids and coordinates and passes the result mostly to a
 * ScriptedInput on the same input system; locked mouse motion and controller axes are written
 * straight into the device state. Two maps carry state between events: open controllers with their
 * slots, and fingers with their small ids. The lock flag set by applyCursorLock decides how mouse
 * events are read, and setSizes supplies the scale for positions, so both should be current before
 * events are handled.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <SDL2/SDL.h>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Face buttons map by position, so SDL's A, the bottom one, becomes South. Buttons without an
// entry give nullopt, and handle drops their events.
std::optional<GamepadButton> buttonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
    }
}

// Null for other buttons, such as the side ones; handle then drops the event before it moves the
// pointer.
const char* mouseControl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return "mouse left";
    case SDL_BUTTON_RIGHT: return "mouse right";
    case SDL_BUTTON_MIDDLE: return "mouse middle";
    default: return nullptr;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the clamp
// brings it back to exactly -1.
float axisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlInput::SdlInput(InputSystem& input) : input_(input), script_(input) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    script_.setTouchScreen(hasTouchScreen());
}

bool SdlInput::hasTouchScreen() {
    // SDL finds the touch devices when the video starts; a touchpad moves the pointer and is no touch screen.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

SdlInput::~SdlInput() {
    // Frees the mouse if it is still held; does nothing when it is not locked.
    applyCursorLock(false);
    // The controllers are closed while the subsystem that owns them is still up.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad.first);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string SdlInput::keyName(int scancode) {
    std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view keypad = "keypad ";
    if (!name.starts_with(keypad)) return name;
    std::string key = name.substr(keypad.size());
    // "Keypad 7" becomes "[7]" and "Keypad Enter" becomes "enter", which stays distinct from the
    // main key's "return".
    return key == "enter" ? key : "[" + key + "]";
}

Vector2 SdlInput::toScreen(float x, float y) const {
    // SDL counts y down from the top, so it is flipped before scaling. With an 800x600 window and
    // a 1600x1200 screen, (200, 150) becomes (400, 900).
    return {x * screen_.x / window_.x, (window_.y - y) * screen_.y / window_.y};
}

// Takes a device index, which an added event carries; the removed event carries the instance id,
// the key of controllers_.
void SdlInput::addController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (controllers_.contains(id)) {
        SDL_GameControllerClose(pad);  // opened twice: SDL keeps count
        return;
    }
    const char* name = SDL_GameControllerName(pad);
    // SDL may have no name for a pad and return null, which a std::string cannot be built from.
    controllers_[id] = {pad, script_.connectGamepad(name ? name : "Controller")};
}

void SdlInput::removeController(std::int32_t instanceId) {
    auto it = controllers_.find(instanceId);
    if (it == controllers_.end()) return;
    script_.disconnectGamepad(it->second.second);
    SDL_GameControllerClose(it->second.first);
    controllers_.erase(it);
}

void SdlInput::handle(const SDL_Event& event) {
    DeviceState& devices = input_.devices();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::string name = keyName(event.key.keysym.scancode);
        if (name.empty()) return;
        if (event.type == SDL_KEYDOWN)
            script_.press(name);
        else
            script_.release(name);
        return;
    }
    case SDL_TEXTINPUT: script_.type(event.text.text); return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        // While locked, the pointer's position stays put and motion is summed into the delta, so
        // several events in one frame add up. The scale is that of toScreen, with y negated
        // because SDL's motion is positive downwards.
        if (locked_)
            devices.mouseDelta += Vector2(static_cast<float>(event.motion.xrel) * screen_.x / window_.x,
                                          -static_cast<float>(event.motion.yrel) * screen_.y / window_.y);
        else
            script_.moveMouse(toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const char* control = mouseControl(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || !control) return;
        // The pointer goes to the place of the click first, so the press is not paired with an
        // older position.
        if (!locked_)
            script_.moveMouse(toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        if (event.type == SDL_MOUSEBUTTONDOWN)
            script_.press(control);
        else
            script_.release(control);
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // A flipped wheel reports reversed values; multiplying by -1 restores the usual direction.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        script_.scroll({static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
        return;
    }
    case SDL_FINGERDOWN: {
        // Takes the lowest id not in use: with 0 and 1 down, lifting 0 gives the next finger 0
        // again.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
        fingers_[event.tfinger.fingerId] = id;
        // SDL gives finger positions as fractions of the window from the top-left, so they scale
        // by the screen size alone.
        script_.touchDown(id, {event.tfinger.x * screen_.x, (1.0f - event.tfinger.y) * screen_.y});
        return;
    }
    case SDL_FINGERMOTION:
        if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end())
            script_.touchMove(it->second, {event.tfinger.x * screen_.x, (1.0f - event.tfinger.y) * screen_.y});
        return;
    case SDL_FINGERUP:
        if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
            script_.touchUp(it->second);
            // Erasing the entry frees its id for the next finger.
            fingers_.erase(it);
        }
        return;
    case SDL_CONTROLLERDEVICEADDED: addController(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: removeController(event.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = controllers_.find(event.cbutton.which);
        std::optional<GamepadButton> button = buttonOf(event.cbutton.button);
        if (it != controllers_.end() && button)
            script_.setButton(it->second.second, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = controllers_.find(event.caxis.which);
        // Checked first because gamepad throws for an unused slot.
        if (it == controllers_.end()) return;
        Gamepad& pad = script_.gamepad(it->second.second);
        float value = axisValue(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -value; break;  // SDL counts downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -value; break;
        // Triggers rest at 0, so a negative reading is cut to keep the range [0, 1].
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.leftTrigger = std::max(value, 0.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.rightTrigger = std::max(value, 0.0f); break;
        default: break;
        }
        return;
    }
    default: return;
    }
}

void SdlInput::applyCursorLock(bool locked) {
    // SDL is called only on a change, which makes a call every frame cheap.
    if (locked == locked_) return;
    locked_ = locked;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

}  // namespace engine
