/*
 * Pointer events record the holder's latest drag delta, and the physics step eases InputTouch
 * toward it.
 */
#include "level/input/ToushPad.h"

namespace level {

void ToushPad::onPointerDown(engine::PointerEventData& event) {
    if (Pressed) return;
    Pressed = true;
    PointerId = event.pointerId;
    PointerOld = event.position;
}

void ToushPad::onDrag(engine::PointerEventData& event) {
    if (!Pressed || event.pointerId != PointerId) return;
    Touch = event.position - PointerOld;
    DragTotal = DragTotal + Touch;
    PointerOld = event.position;
}

void ToushPad::onPointerUp(engine::PointerEventData& event) {
    if (!Pressed || event.pointerId != PointerId) return;
    Pressed = false;
    PointerId = kNoPointer;
    Touch = engine::Vector2();
}

void ToushPad::fixedUpdate() {
    if ((PointerOldSave - PointerOld).sqrMagnitude() < 1e-10f) Touch = engine::Vector2();
    // With kSmoothing 0.4, a Touch held at 10 takes InputTouch from 0 to 4, then to 6.4; once
    // Touch is zero it fades by the same share each step instead of stopping dead.
    InputTouch = engine::Vector2::lerp(InputTouch, Touch, kSmoothing);
    PointerOldSave = PointerOld;
}

}  // namespace level
