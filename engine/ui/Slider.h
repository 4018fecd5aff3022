#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider's rectangle, or by
// moves along its axis while selected when no other widget lies that way (a tenth of the range, or 1 with
// whole numbers). onValueChanged is raised for every change that was not made without notification.
// The fill rectangle spans from the minimum end to the value and the handle rectangle sits at the value: the
// slider moves their anchors along its axis, so each keeps its own offsets across the other axis.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    Direction direction() const { return direction_; }
    // Changing a bound or wholeNumbers brings the value within the new rules (notifying a change).
    void setMinValue(float value);
    void setMaxValue(float value);
    void setWholeNumbers(bool whole);
    void setDirection(Direction direction);

    float value() const { return value_; }
    // Limited to the range and, with whole numbers, rounded (halves to even).
    void setValue(float value);
    void setValueWithoutNotify(float value);

    // The bounds come before the value, so that a copy's value is limited by the copied bounds.
    ENGINE_REFLECT_DERIVED(Slider, Selectable, fillRect, handleRect, (minValue, setMinValue), (maxValue, setMaxValue),
                           (wholeNumbers, setWholeNumbers), (direction, setDirection), (value, setValueWithoutNotify))
    // The value as a fraction of the range: 0 at minValue; 0 when the range is empty.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Drag; }
    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEventData& event) override;
    void onMove(MoveDirection direction) override;
    void onEnable() override;

protected:
    virtual void set(float value, bool notify);

private:
    void setFromPointer(Vector2 screenPoint);
    bool vertical() const;
    bool reversed() const;
    // Moves the fill and handle anchors to the value.
    void updateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
};

}  // namespace engine
