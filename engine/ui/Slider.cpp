/*
 * Turns presses, drags and moves along the axis into a limited value. Each change funnels through
 * set, which clamps, rounds with whole numbers and raises onValueChanged only when the stored
 * value differs and notification is on. A pointer position becomes a fraction of the rectangle
 * first and a value between the bounds second.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::set(float value, bool notify) {
    float limited = math::clamp(value, min_, max_);
    if (wholeNumbers_) limited = static_cast<float>(math::roundHalfToEven(limited));
    // Compared after limiting, so a request that lands on the current value is silent: with whole
    // numbers and a value of 3, dragging to 3.2 rounds to 3 and raises nothing.
    if (limited == value_) return;
    value_ = limited;
    if (notify) Runtime::guard([&] { onValueChanged.raise(value_); });
}

void Slider::setValue(float value) { set(value, true); }

void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::setMinValue(float value) {
    min_ = value;
    set(value_, true);
}

void Slider::setMaxValue(float value) {
    max_ = value;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const { return math::inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float fraction) { setValue(math::lerp(min_, max_, fraction)); }

void Slider::setFromPointer(Vector2 screenPoint) {
    RectTransform* own = rectTransform();
    if (!own) return;
    Rect r = own->screenRect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    float fraction = vertical ? math::inverseLerp(r.yMin(), r.yMax(), screenPoint.y)
                              : math::inverseLerp(r.xMin(), r.xMax(), screenPoint.x);
    // The fraction runs from the left or bottom edge, so the reversed directions flip it: a press
    // a quarter of the way from the left gives 0.75 with RightToLeft.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) fraction = 1.0f - fraction;
    setNormalizedValue(fraction);
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(PointerEventData& event) {
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onMove(MoveDirection move) {
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool alongAxis = vertical ? (move == MoveDirection::Up || move == MoveDirection::Down)
                              : (move == MoveDirection::Left || move == MoveDirection::Right);
    // A neighbour in that direction takes the focus before the value gets a step.
    if (!alongAxis || !isInteractable() || findSelectable(move)) {
        Selectable::onMove(move);
        return;
    }
    bool towardMax = move == MoveDirection::Right || move == MoveDirection::Up;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) towardMax = !towardMax;
    // With bounds 0 and 50 the step is 5.
    float step = wholeNumbers_ ? 1.0f : (max_ - min_) * 0.1f;
    setValue(value_ + (towardMax ? step : -step));
}

}  // namespace engine
