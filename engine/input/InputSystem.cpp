/*
 * Turns the device state a backend gathers in pending_ into a per-frame snapshot, frame_, which
 * the key, mouse, gamepad and axis queries read. Each frame start copies lasting state, takes and
 * clears what happened since the last frame, then derives touches, eases the key part of the axes
 * and updates the actions, in that order. Because queries never look at pending_, their answers
 * hold still for the whole frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Sensitivity, gravity and snap keep the AxisBinding defaults, so at 3 per second a held key takes
// a third of a second to go from 0 to 1.
AxisBinding keyAxis(std::string name, std::vector<std::string> positive, std::vector<std::string> negative,
                    GamepadAxis pad) {
    AxisBinding axis;
    axis.name = std::move(name);
    axis.positive = std::move(positive);
    axis.negative = std::move(negative);
    axis.gamepadAxis = pad;
    return axis;
}

// Zero sensitivity makes updateAxes skip easing, so the axis reads 1 in the very frame the button
// goes down. Gamepad buttons come in as control names, hence no gamepad axis.
AxisBinding buttonAxis(std::string name, std::vector<std::string> positive) {
    AxisBinding axis = keyAxis(std::move(name), std::move(positive), {}, GamepadAxis::None);
    axis.sensitivity = 0.0f;
    return axis;
}

// With no keys bound the key part stays 0 and the value comes from mousePart alone: at the default
// scale of 0.1, a 5 pixel move reads 0.5.
AxisBinding mouseAxis(std::string name, MouseAxis source) {
    AxisBinding axis;
    axis.name = std::move(name);
    axis.mouseAxis = source;
    return axis;
}

// The value of larger magnitude; ties keep the first.
float stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Squared lengths order the same way as lengths and need no square root; a tie keeps the first.
Vector2 strongerVector(Vector2 a, Vector2 b) { return b.sqrMagnitude() > a.sqrMagnitude() ? b : a; }

}  // namespace

InputSystem& InputSystem::current() { return Runtime::current().system<InputSystem>(); }

InputSystem::InputSystem() {
    defineAxis(keyAxis("Horizontal", {"d", "right"}, {"a", "left"}, GamepadAxis::LeftX));
    defineAxis(keyAxis("Vertical", {"w", "up"}, {"s", "down"}, GamepadAxis::LeftY));
    defineAxis(mouseAxis("Mouse X", MouseAxis::X));
    defineAxis(mouseAxis("Mouse Y", MouseAxis::Y));
    defineAxis(mouseAxis("Mouse ScrollWheel", MouseAxis::Wheel));
    defineAxis(buttonAxis("Jump", {"space", "gamepad south"}));
    defineAxis(buttonAxis("left ctrl", {"left ctrl"}));
    defineAxis(buttonAxis("Submit", {"return", "gamepad south"}));
    defineAxis(buttonAxis("Cancel", {"escape", "gamepad east"}));
}

// Actions still registered point back at this system, so they are detached before it goes away.
InputSystem::~InputSystem() {
    for (InputAction* action : actions_) action->detach();
}

void InputSystem::frameStart(Runtime& runtime) {
    ++frameNumber_;
    // Must run before frame_.gamepads is overwritten: pads have no pressed or released sets, so
    // their button edges come from comparing these two snapshots.
    previousPads_ = frame_.gamepads;
    // Copied, not moved, because a key stays held over many frames until the backend changes it.
    frame_.held = pending_.held;
    frame_.pressed = std::move(pending_.pressed);
    frame_.released = std::move(pending_.released);
    frame_.mousePosition = pending_.mousePosition;
    frame_.mouseDelta = pending_.mouseDelta;
    frame_.scrollDelta = pending_.scrollDelta;
    frame_.gamepads = pending_.gamepads;
    frame_.typedText = std::move(pending_.typedText);
    frame_.touchScreen = pending_.touchScreen;
    // A moved-from container has unspecified contents, so each is cleared explicitly. Deltas are
    // zeroed too, or the same motion would count again next frame.
    pending_.pressed.clear();
    pending_.released.clear();
    pending_.mouseDelta = {};
    pending_.scrollDelta = {};
    pending_.typedText.clear();
    updateTouches();
    updateAxes(runtime.clock().unscaledDeltaTime());
    updateActions();
}

void InputSystem::updateTouches() {
    touches_.clear();
    // Taken by reference, since reported and reportedPosition must persist in pending_ for the
    // next frame's phase and delta.
    for (DeviceState::Contact& contact : pending_.touches) {
        Touch touch;
        touch.fingerId = contact.fingerId;
        touch.position = contact.position;
        if (!contact.reported) {
            touch.phase = TouchPhase::Began;
            contact.reported = true;
        } else {
            // A contact last seen at x 100 and now at 104 gives a delta of 4 and reads as Moved;
            // an unchanged position reads as Stationary.
            touch.deltaPosition = contact.position - contact.reportedPosition;
            if (contact.lifted)
                touch.phase = contact.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            else
                touch.phase = touch.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        contact.reportedPosition = contact.position;
        touches_.push_back(touch);
    }
    touchSeen_ = touchSeen_ || !touches_.empty();
    // A finger is reported as ended once, then forgotten; one lifted before any frame saw it begins first.
    std::erase_if(pending_.touches, [&](const DeviceState::Contact& c) {
        // The phase test keeps a contact that was lifted but has only just been reported as Began;
        // it stays one more frame and ends then.
        return c.lifted && std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
                   return t.fingerId == c.fingerId && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
               });
    });
}

const Touch& InputSystem::getTouch(int index) const {
    // Negative values are rejected before the cast, which would turn them into huge indices.
    if (index < 0 || index >= touchCount()) throw std::out_of_range("touch index out of range");
    return touches_[static_cast<std::size_t>(index)];
}

std::vector<std::string> InputSystem::getJoystickNames() const {
    std::vector<std::string> names;
    // Unplugged slots still add an entry, so a name's index matches its gamepad slot.
    for (const Gamepad& pad : frame_.gamepads) names.push_back(pad.connected ? pad.name : std::string());
    return names;
}

bool InputSystem::anyPad(GamepadButton button, const std::vector<Gamepad>& pads) const {
    return std::any_of(pads.begin(), pads.end(), [&](const Gamepad& p) { return p.connected && p.held(button); });
}

bool InputSystem::getKey(std::string_view control) const {
    if (auto button = gamepadButtonFromControl(control)) return anyPad(*button, frame_.gamepads);
    return frame_.held.contains(control);
}

// For a pad button this is an edge over all pads together: a second pad pressing a button that
// another already holds gives no new press.
bool InputSystem::getKeyDown(std::string_view control) const {
    if (auto button = gamepadButtonFromControl(control))
        return anyPad(*button, frame_.gamepads) && !anyPad(*button, previousPads_);
    return frame_.pressed.contains(control);
}

bool InputSystem::getKeyUp(std::string_view control) const {
    if (auto button = gamepadButtonFromControl(control))
        return !anyPad(*button, frame_.gamepads) && anyPad(*button, previousPads_);
    return frame_.released.contains(control);
}

Vector2 InputSystem::controlVector(std::string_view control) const {
    if (control == "mouse delta") return frame_.mouseDelta;
    if (control == "mouse scroll") return frame_.scrollDelta;
    bool left = control == "gamepad left stick";
    if (left || control == "gamepad right stick") {
        Vector2 strongest;
        for (const Gamepad& pad : frame_.gamepads)
            if (pad.connected) strongest = strongerVector(strongest, left ? pad.leftStick : pad.rightStick);
        return strongest;
    }
    if (control == "gamepad dpad") {
        // Opposite directions cancel to 0, while right and up together give (1, 1), which is
        // longer than 1.
        auto held = [&](GamepadButton b) { return anyPad(b, frame_.gamepads) ? 1.0f : 0.0f; };
        return {held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
                held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)};
    }
    if (control == "gamepad left trigger" || control == "gamepad right trigger") {
        // Both names start with the eight characters "gamepad ", so index 8 is the first letter of
        // "left" or "right".
        float strongest = 0.0f;
        for (const Gamepad& pad : frame_.gamepads)
            if (pad.connected) strongest = std::max(strongest, control[8] == 'l' ? pad.leftTrigger : pad.rightTrigger);
        return {strongest, 0.0f};
    }
    // getKeyDown catches a tap that ended between frames: it is no longer in held but is still in
    // pressed.
    bool down = getKey(control) || getKeyDown(control);
    return {down ? 1.0f : 0.0f, 0.0f};
}

float InputSystem::controlValue(std::string_view control) const { return controlVector(control).magnitude(); }

void InputSystem::defineAxis(AxisBinding axis) {
    for (Axis& existing : axes_)
        if (existing.binding.name == axis.name) {
            // Redefining keeps the axis's place in the list and restarts its eased value from 0.
            existing = {std::move(axis), 0.0f};
            return;
        }
    axes_.push_back({std::move(axis), 0.0f});
}

// The pointer refers into axes_, so a later defineAxis can invalidate it; callers use it at once.
const InputSystem::Axis* InputSystem::findAxis(std::string_view name) const {
    for (const Axis& axis : axes_)
        if (axis.binding.name == name) return &axis;
    // insert reports true only for a new name, so reading a missing axis every frame logs one
    // error. The set is mutable because the lookup is const.
    if (reportedAxes_.insert(std::string(name)).second)
        Log::error("Input Axis " + std::string(name) + " is not setup.");
    return nullptr;
}

float InputSystem::keyTarget(const AxisBinding& axis) const {
    auto any = [&](const std::vector<std::string>& controls) {
        return std::any_of(controls.begin(), controls.end(), [&](const std::string& c) { return getKey(c); });
    };
    // Holding both sides gives 1 - 1 = 0, the same target as holding neither.
    return (any(axis.positive) ? 1.0f : 0.0f) - (any(axis.negative) ? 1.0f : 0.0f);
}

float InputSystem::gamepadPart(const AxisBinding& axis) const {
    float value = 0.0f;
    for (const Gamepad& pad : frame_.gamepads) {
        if (!pad.connected) continue;
        switch (axis.gamepadAxis) {
        case GamepadAxis::None: return 0.0f;
        case GamepadAxis::LeftX: value = stronger(value, pad.leftStick.x); break;
        case GamepadAxis::LeftY: value = stronger(value, pad.leftStick.y); break;
        case GamepadAxis::RightX: value = stronger(value, pad.rightStick.x); break;
        case GamepadAxis::RightY: value = stronger(value, pad.rightStick.y); break;
        case GamepadAxis::LeftTrigger: value = stronger(value, pad.leftTrigger); break;
        case GamepadAxis::RightTrigger: value = stronger(value, pad.rightTrigger); break;
        }
    }
    // The dead zone applies to the strongest pad's value and does not rescale the rest: with 0.19,
    // a push of 0.15 reads 0 and -0.5 stays -0.5.
    return std::fabs(value) < axis.deadZone ? 0.0f : value;
}

float InputSystem::mousePart(const AxisBinding& axis) const {
    switch (axis.mouseAxis) {
    case MouseAxis::None: return 0.0f;
    case MouseAxis::X: return frame_.mouseDelta.x * axis.mouseScale;
    case MouseAxis::Y: return frame_.mouseDelta.y * axis.mouseScale;
    case MouseAxis::Wheel: return frame_.scrollDelta.y * axis.mouseScale;
    }
    return 0.0f;
}

void InputSystem::updateAxes(float deltaTime) {
    for (Axis& axis : axes_) {
        const AxisBinding& b = axis.binding;
        float target = keyTarget(b);
        if (b.sensitivity <= 0.0f) {
            axis.keyValue = target;
            continue;
        }
        // The product is negative only when value and target have opposite signs. Reversing from
        // 0.8 with sensitivity 3 and a 0.1 s step thus gives -0.3 rather than 0.5.
        if (b.snap && target != 0.0f && axis.keyValue * target < 0.0f) axis.keyValue = 0.0f;
        // Gravity applies only when the target is 0, that is, with no keys or opposing keys held.
        float rate = target != 0.0f ? b.sensitivity : b.gravity;
        axis.keyValue = math::moveTowards(axis.keyValue, target, rate * deltaTime);
    }
}

// Only the key part is eased; pad and mouse are read straight from the frame. On equal magnitude
// keys win over the pad, and the pad over the mouse.
float InputSystem::getAxis(std::string_view name) const {
    const Axis* axis = findAxis(name);
    if (!axis) return 0.0f;
    return stronger(stronger(axis->keyValue, gamepadPart(axis->binding)), mousePart(axis->binding));
}

// Recomputes the key target instead of using the stored keyValue, so easing has no effect here.
float InputSystem::getAxisRaw(std::string_view name) const {
    const Axis* axis = findAxis(name);
    if (!axis) return 0.0f;
    return stronger(stronger(keyTarget(axis->binding), gamepadPart(axis->binding)), mousePart(axis->binding));
}

// Stores a plain pointer without ownership, so an action must unregister before it is destroyed. A
// repeated registration is ignored, which keeps updates to one per frame.
void InputSystem::registerAction(InputAction& action) {
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end()) actions_.push_back(&action);
}

void InputSystem::unregisterAction(InputAction& action) { std::erase(actions_, &action); }

void InputSystem::updateActions() {
    // Callbacks may enable or disable actions, so walk a copy and skip those no longer registered.
    std::vector<InputAction*> snapshot = actions_;
    // The lookup compares pointers without dereferencing them, so an action unregistered by an
    // earlier callback is never touched. One registered during the walk is first updated next
    // frame.
    for (InputAction* action : snapshot)
        if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) action->update(*this, frameNumber_);
}

}  // namespace engine
