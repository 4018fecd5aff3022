#include "engine/input/TouchControls.h"

#include "engine/input/InputSystem.h"

namespace engine {

void TouchControls::apply() {
    const bool touch = InputSystem::current().touchSupported();
    // Only a change is applied, so the controls' own code may still show and hide them on a touch screen.
    if (shown_ == touch) return;
    shown_ = touch;
    for (const Ref<GameObject>& control : controls)
        if (GameObject* object = control.get()) object->setActive(touch);
}

}  // namespace engine
