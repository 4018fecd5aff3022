#pragma once
// One pointer (a finger, or the mouse's left button) as the interface's event system tracks it; the same
// record is handed to every handler of that pointer, press to release.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = 0;  // the touch's finger id, or kMousePointerId
    Vector2 position;   // screen pixels, origin bottom left
    Vector2 delta;      // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;           // wheel notches, for scroll events
    Ref<GameObject> pointerEnter;  // the object under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may clear it when the press starts, to get drag events from the first pixel of movement.
    bool useDragThreshold = true;
};

}  // namespace engine
