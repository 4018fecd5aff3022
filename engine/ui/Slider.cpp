/*
 * Turns pointer positions, directional moves and direct assignments into a limited value, then
 * moves the fill and handle anchors to match. Each path that changes the value ends in set, the
 * one place that writes value_, so limiting, rounding, moving the anchors and notifying stay
 * together. A pointer position becomes a fraction of the slider's screen rectangle, flipped for
 * the reversed directions, and updateVisuals applies the same flip on the way back.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::set(float value, bool notify) {
    float limited = math::clamp(value, min_, max_);
    // Halves go to the even neighbour: in a 0 to 10 range 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers_) limited = static_cast<float>(math::roundHalfToEven(limited));
    bool changed = limited != value_;
    value_ = limited;
    // Also on no change: the rectangles may have been set after the value.
    updateVisuals();
    if (!changed) return;
    // Raised last, so a listener already sees the new value and the moved anchors.
    if (notify) Runtime::guard([&] { onValueChanged.raise(value_); });
}

void Slider::setValue(float value) { set(value, true); }

void Slider::setValueWithoutNotify(float value) { set(value, false); }

// The stored value passes through set again: with a maximum of 1, raising the minimum to 0.5 moves
// a value of 0.2 to 0.5 and notifies.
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

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

float Slider::normalizedValue() const { return math::inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float fraction) { setValue(math::lerp(min_, max_, fraction)); }

bool Slider::vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::setFromPointer(Vector2 screenPoint) {
    RectTransform* own = rectTransform();
    if (!own) return;
    Rect r = own->screenRect();
    float fraction = vertical() ? math::inverseLerp(r.yMin(), r.yMax(), screenPoint.y)
                                : math::inverseLerp(r.xMin(), r.xMax(), screenPoint.x);
    setNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::updateVisuals() {
    int axis = vertical() ? 1 : 0;
    float at = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    // Only one end of the fill moves. Right to left at a quarter of the range, at is 0.75: the
    // fill spans 0.75 to 1 and the handle sits at 0.75.
    if (RectTransform* fill = fillRect.get()) {
        Vector2 from{0.0f, 0.0f};
        Vector2 to{1.0f, 1.0f};
        (reversed() ? from : to)[axis] = at;
        fill->anchorMin = from;
        fill->anchorMax = to;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 from{0.0f, 0.0f};
        Vector2 to{1.0f, 1.0f};
        from[axis] = to[axis] = at;
        handle->anchorMin = from;
        handle->anchorMax = to;
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(PointerEventData& event) {
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onMove(MoveDirection move) {
    bool alongAxis = vertical() ? (move == MoveDirection::Up || move == MoveDirection::Down)
                                : (move == MoveDirection::Left || move == MoveDirection::Right);
    // A neighbour in that direction wins over a value change, which lets focus leave the slider
    // along its own axis.
    if (!alongAxis || !isInteractable() || findSelectable(move)) {
        Selectable::onMove(move);
        return;
    }
    bool towardMax = move == MoveDirection::Right || move == MoveDirection::Up;
    if (reversed()) towardMax = !towardMax;
    float step = wholeNumbers_ ? 1.0f : (max_ - min_) * 0.1f;
    setValue(value_ + (towardMax ? step : -step));
}

}  // namespace engine
