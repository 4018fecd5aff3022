/*
 * Follows one pointer from press to release and turns its offset from the press point into a stick
 * value.
 */
#include "engine/input/OnScreenJoystick.h"

namespace engine {

void OnScreenJoystick::onPointerDown(PointerEventData& event) {
    if (pointerId_) return;
    pointerId_ = event.pointerId;
    centre_ = event.position;
    value_ = {};
}

void OnScreenJoystick::onDrag(PointerEventData& event) {
    if (pointerId_ != event.pointerId) return;
    // A range of zero or less is replaced by 1 to avoid dividing by it; at 50, a 25 pixel drag
    // gives 0.5.
    Vector2 v = (event.position - centre_) / (movementRange > 0.0f ? movementRange : 1.0f);
    float length = v.magnitude();
    if (length < deadZone)
        value_ = {};
    else
        value_ = length > 1.0f ? v / length : v;
}

void OnScreenJoystick::onPointerUp(PointerEventData& event) {
    if (pointerId_ != event.pointerId) return;
    release();
}

void OnScreenJoystick::release() {
    pointerId_.reset();
    value_ = {};
}

}  // namespace engine
