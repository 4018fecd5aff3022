/*
 * Keeps the on state and the check mark in step: clicks, submits and setters all end in set, which
 * notifies only on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Runtime.h"

namespace engine {

void Toggle::set(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    // Done even when the state is unchanged, because onEnable relies on it to bring the mark in
    // line.
    if (Graphic* mark = graphic.get()) mark->setEnabled(on);
    if (changed && notify) Runtime::guard([&] { onValueChanged.raise(on); });
}

void Toggle::setIsOn(bool on) { set(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::flip() {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEventData&) { flip(); }

void Toggle::onSubmit() { flip(); }

void Toggle::onEnable() {
    Selectable::onEnable();
    set(isOn_, false);
}

}  // namespace engine
