#pragma once
// Implemented by components that take pointer events (widgets, the touch look pad, the on-screen joystick).
// The event system delivers each event to the nearest object, from the one under the pointer up through its
// parents, that has an enabled handler taking that kind of event; so a drag over a button inside a list
// reaches the list while the press and click reach the button.

#include "engine/input/PointerEventData.h"

namespace engine {

class PointerHandler {
public:
    enum Events : unsigned {
        Enter = 1u << 0,
        Exit = 1u << 1,
        Down = 1u << 2,
        Up = 1u << 3,
        Click = 1u << 4,
        BeginDrag = 1u << 5,  // Drag includes initialise-potential-drag at the press
        Drag = 1u << 6,
        EndDrag = 1u << 7,
        Scroll = 1u << 8,
    };

    virtual ~PointerHandler() = default;

    // The Events this handler takes; the others pass on to its parents.
    virtual unsigned pointerEvents() const = 0;

    virtual void onPointerEnter(PointerEventData&) {}
    virtual void onPointerExit(PointerEventData&) {}
    virtual void onPointerDown(PointerEventData&) {}
    virtual void onPointerUp(PointerEventData&) {}
    virtual void onPointerClick(PointerEventData&) {}
    virtual void onInitializePotentialDrag(PointerEventData&) {}
    virtual void onBeginDrag(PointerEventData&) {}
    virtual void onDrag(PointerEventData&) {}
    virtual void onEndDrag(PointerEventData&) {}
    virtual void onScroll(PointerEventData&) {}
};

}  // namespace engine
