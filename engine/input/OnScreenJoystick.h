#pragma once
// The floating on-screen joystick: a screen region where a finger goes down anywhere and becomes the stick's
// centre; dragging away from it deflects the stick, fully at movementRange pixels. Only the finger that
// pressed first steers it; others are ignored until it is lifted.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class OnScreenJoystick : public Behaviour, public PointerHandler {
public:
    float movementRange = 50.0f;  // pixels of travel for a full deflection
    float deadZone = 0.0f;        // deflections shorter than this read zero

    ENGINE_REFLECT(OnScreenJoystick, movementRange, deadZone)

    // Deflection, each axis in [-1, 1], never longer than 1.
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    Vector2 direction() const { return value_; }
    bool held() const { return pointerId_.has_value(); }

    unsigned pointerEvents() const override { return Down | Up | Drag; }
    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onDisable() override { release(); }

private:
    void release();

    std::optional<int> pointerId_;
    Vector2 centre_;
    Vector2 value_;
};

}  // namespace engine
