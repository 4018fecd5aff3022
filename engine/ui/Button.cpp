/*
 * Sends clicks and submits through press(), which raises onClick under Runtime::guard only while
 * the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"

namespace engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    Runtime::guard([&] { onClick.raise(); });
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::onSubmit() { press(); }

}  // namespace engine
