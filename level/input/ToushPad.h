#pragma once
// The touch look pad: a screen region that turns a finger's drag into a smoothed look delta. The first pointer
// that goes down on it steers it; others are ignored until that one is lifted. The editor body, the play body and
// the map preview read InputTouch.

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace level {

class ToushPad : public engine::Behaviour, public engine::PointerHandler {
public:
    // PointerId while no pointer holds the pad: no real pointer has it (fingers count from 0, the mouse is -1).
    static constexpr int kNoPointer = std::numeric_limits<int>::min();
    // How far InputTouch moves toward Touch each physics step.
    static constexpr float kSmoothing = 0.4f;

    engine::Vector2 InputTouch;      // the smoothed look delta others read
    engine::Vector2 Touch;           // the last drag delta in pixels
    engine::Vector2 PointerOld;      // last pointer position
    engine::Vector2 PointerOldSave;  // PointerOld at the previous physics step
    engine::Vector2 DragTotal;       // every drag delta of the holding pointers added up, never reset
    int PointerId = kNoPointer;
    bool Pressed = false;

    ENGINE_REFLECT(ToushPad)

    unsigned pointerEvents() const override { return Down | Up | Drag; }
    // Takes the pointer unless one already holds the pad.
    void onPointerDown(engine::PointerEventData& event) override;
    // Drags count from the first pixel.
    void onInitializePotentialDrag(engine::PointerEventData& event) override { event.useDragThreshold = false; }
    // Only the holding pointer's drags count.
    void onDrag(engine::PointerEventData& event) override;
    // Only the holding pointer's release frees the pad.
    void onPointerUp(engine::PointerEventData& event) override;
    // A pointer that did not move since the previous step gives no delta; InputTouch eases toward Touch.
    void fixedUpdate() override;
};

}  // namespace level
