#pragma once
// Base of the widgets that take focus and presses (buttons, toggles, sliders, dropdowns, input fields). A
// press selects the widget (unless its navigation is None); the event system hands the selection keyboard
// and gamepad moves and submits. A widget that is not interactable, or sits under a canvas group that is
// not, still gets events but ignores them. Subclasses that override onEnable, onDisable or the pointer
// handlers call the base versions (they register for navigation and track presses).

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Navigation.h"

namespace engine {

class EventSystem;
class RectTransform;

class Selectable : public Behaviour, public PointerHandler {
public:
    Navigation navigation;

    bool interactable() const { return interactable_; }
    // Turning it off while it is selected drops the selection.
    void setInteractable(bool interactable);
    // Its own flag and those of the canvas groups above it.
    bool isInteractable() const;
    bool isSelected() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    ENGINE_REFLECT(Selectable, navigation, (interactable, setInteractable))

    // Makes this the event system's selection.
    void select();
    // The widget focus moves to in a direction under the navigation settings, or nullptr.
    Selectable* findSelectable(MoveDirection direction) const;

    // Called by the event system.
    virtual void onSelect() {}
    virtual void onDeselect() {}
    // A move while selected: by default focus goes to findSelectable(direction).
    virtual void onMove(MoveDirection direction);
    // The submit key or button while selected.
    virtual void onSubmit() {}

    unsigned pointerEvents() const override { return Enter | Exit | Down | Up; }
    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;
    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

    void onEnable() override;
    void onDisable() override;

protected:
    EventSystem& eventSystem() const;
    RectTransform* rectTransform() const;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
