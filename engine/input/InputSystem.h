#pragma once
// The runtime's input: at the start of every frame it turns the raw device state a backend wrote (see
// DeviceState.h for the control names) into this frame's keys, mouse, touches with phases, gamepads and named
// axes, then updates the enabled bindable actions and runs their callbacks. Everything reads unscaled time.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/input/AxisBinding.h"
#include "engine/input/DeviceState.h"
#include "engine/input/Touch.h"

namespace engine {

class InputAction;

class InputSystem : public FrameSystem {
public:
    // The input system of the current runtime.
    static InputSystem& current();

    // Starts with the axes "Horizontal", "Vertical" (keys, arrows, left stick), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel", "Jump" (space, gamepad south), "left ctrl", "Submit" and "Cancel".
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    int order() const override { return -1000; }
    void frameStart(Runtime& runtime) override;

    // Where a backend writes; what it writes shows from the next frame start.
    DeviceState& devices() { return pending_; }

    // A key, mouse button or gamepad button held this frame.
    bool getKey(std::string_view control) const;
    // Pressed (released) since the previous frame; both can be true for a tap between two frames.
    bool getKeyDown(std::string_view control) const;
    bool getKeyUp(std::string_view control) const;

    Vector2 mousePosition() const { return frame_.mousePosition; }
    Vector2 mouseDelta() const { return frame_.mouseDelta; }
    Vector2 mouseScrollDelta() const { return frame_.scrollDelta; }

    const std::vector<Touch>& touches() const { return touches_; }
    // True on a device with a touch screen: the platform reports one, or a finger has touched since start.
    bool touchSupported() const { return frame_.touchScreen || touchSeen_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Throws std::out_of_range for an index not below touchCount().
    const Touch& getTouch(int index) const;

    const std::vector<Gamepad>& gamepads() const { return frame_.gamepads; }
    // One name per gamepad slot ever used; an unplugged pad's slot reads "".
    std::vector<std::string> getJoystickNames() const;
    // UTF-8 text typed since the previous frame.
    const std::string& inputString() const { return frame_.typedText; }

    // Adds an axis, replacing one of the same name.
    void defineAxis(AxisBinding axis);
    // The eased value in [-1, 1]; an unknown name reads 0 and logs an error once.
    float getAxis(std::string_view name) const;
    // The same without easing: keys give -1, 0 or 1.
    float getAxisRaw(std::string_view name) const;

    // How far a control is pushed: 0 or 1 for buttons (a tap between frames counts for one frame), the
    // length of a vector control ("mouse delta", "mouse scroll", "gamepad left stick", "gamepad right stick",
    // "gamepad dpad"), [0, 1] for "gamepad left trigger" and "gamepad right trigger".
    float controlValue(std::string_view control) const;
    // The vector of a vector control; a button or trigger gives (value, 0).
    Vector2 controlVector(std::string_view control) const;

    // Counts frame starts; actions use it to tell this frame's callbacks from older ones.
    long frameNumber() const { return frameNumber_; }

    // Bindable actions register while enabled; see InputAction.
    void registerAction(InputAction& action);
    void unregisterAction(InputAction& action);

private:
    struct Axis {
        AxisBinding binding;
        float keyValue = 0.0f;  // the eased key part
    };

    const Axis* findAxis(std::string_view name) const;
    float keyTarget(const AxisBinding& axis) const;
    float gamepadPart(const AxisBinding& axis) const;
    float mousePart(const AxisBinding& axis) const;
    bool anyPad(GamepadButton button, const std::vector<Gamepad>& pads) const;
    void updateTouches();
    void updateAxes(float deltaTime);
    void updateActions();

    DeviceState pending_;
    DeviceState frame_;
    std::vector<Gamepad> previousPads_;
    std::vector<Touch> touches_;
    std::vector<Axis> axes_;
    std::vector<InputAction*> actions_;
    mutable std::set<std::string, std::less<>> reportedAxes_;
    long frameNumber_ = 0;
    bool touchSeen_ = false;
};

}  // namespace engine
