/*
 * Turns a button's down and up events into one callback with a flag, and drops both subscriptions
 * by owner.
 */
#include "level/input/HeldButton.h"

namespace level {

void bindHeld(engine::PointerTrigger* button, const void* owner, std::function<void(bool held)> held) {
    if (!button) return;
    // Each subscription keeps its own copy of the callback, so whatever it captures by reference
    // must outlive the binding.
    button->pointerDown.subscribe([held](engine::PointerEventData&) { held(true); }, owner);
    button->pointerUp.subscribe([held](engine::PointerEventData&) { held(false); }, owner);
}

void unbindHeld(engine::PointerTrigger* button, const void* owner) {
    if (!button) return;
    button->pointerDown.unsubscribeOwner(owner);
    button->pointerUp.unsubscribeOwner(owner);
}

}  // namespace level
