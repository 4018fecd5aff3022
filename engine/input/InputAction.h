#pragma once
// A bindable action ("PlayerMove", "JumpInput", ...): a button or a 2-D value fed by any of its bindings, with
// callbacks. While enabled it is updated at the start of every frame by the current runtime's input system:
//   button: "started" and "performed" when pushed past half way, "cancelled" when let go;
//   value:  "started" and "performed" when it leaves zero, "performed" on every change, "cancelled" at zero.
// The binding pushed furthest drives the value. Disabling an action in progress cancels it.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputSystem;

class InputAction {
public:
    enum class Type { Button, Value };
    enum class Phase { Disabled, Waiting, Started, Performed };

    explicit InputAction(std::string name = {}, Type type = Type::Button);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    Type type() const { return type_; }

    // A control by name (see DeviceState.h and InputSystem::controlValue).
    void addBinding(std::string control);
    // A 2-D value from four buttons (the keyboard's WASD or arrows).
    void addCompositeBinding(std::string up, std::string down, std::string left, std::string right);

    // Registers with the current runtime's input system; enabling twice does nothing.
    void enable();
    void disable();
    bool enabled() const { return system_ != nullptr; }

    Event<InputAction&> started;
    Event<InputAction&> performed;
    Event<InputAction&> cancelled;

    Phase phase() const { return phase_; }
    Vector2 readVector2() const { return value_; }
    // The x of the value (a button's actuation).
    float readFloat() const { return value_.x; }
    bool isPressed() const { return type_ == Type::Button && phase_ == Phase::Performed; }
    // Performed at the start of the current frame.
    bool wasPerformedThisFrame() const;

    // Called by the input system each frame with its frame number.
    void update(const InputSystem& input, long frame);
    // Called by an input system that goes away first.
    void detach() {
        system_ = nullptr;
        phase_ = Phase::Disabled;
    }

private:
    struct Binding {
        std::vector<std::string> controls;  // one control, or up, down, left, right of a composite
    };

    Vector2 bindingValue(const InputSystem& input, const Binding& binding) const;
    void raise(Event<InputAction&>& event);

    std::string name_;
    Type type_;
    std::vector<Binding> bindings_;
    InputSystem* system_ = nullptr;
    Phase phase_ = Phase::Disabled;
    Vector2 value_;
    long performedFrame_ = -1;
};

}  // namespace engine
