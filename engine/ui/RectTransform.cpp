/*
 * Resolves rectangles recursively: screenRect() builds on the parent's screenRect() until an
 * object with no RectTransform above it falls back to a canvas. The setters work backwards,
 * measuring the present result and correcting the stored fields by the difference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::setOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta -= change;
    // The pivot's share of the change keeps the upper right corner still. With pivot 0.5, raising
    // the offset by 10 shrinks the size by 10 and moves the pivot by 5.
    anchoredPosition += Vector2::scale(change, Vector2::one() - pivot);
}

void RectTransform::setOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::scale(change, pivot);
}

void RectTransform::stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    setOffsetMin(insetMin);
    // Insets count inward, so the upper one is negated. Insets of 10 and 20 give a sizeDelta of
    // -30.
    setOffsetMax(-insetMax);
}

RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject().getComponent<RectTransform>()) return r;
    return nullptr;
}

float RectTransform::scaleFactor() const {
    Canvas* root = Canvas::rootCanvas(gameObject());
    return root ? root->scale() : 1.0f;
}

Rect RectTransform::parentScreenRect() const {
    if (RectTransform* parent = parentRect()) return parent->screenRect();
    Canvas* canvas = getComponentInParent<Canvas>(true);
    return canvas ? canvas->screenRect() : Rect{};
}

Rect RectTransform::screenRect() const {
    // A canvas object below another RectTransform skips this and is laid out like any other
    // rectangle.
    if (!parentRect())
        if (Canvas* own = gameObject().getComponent<Canvas>()) return own->screenRect();
    Rect parent = parentScreenRect();
    float scale = scaleFactor();
    Vector2 low = parent.position() + Vector2::scale(parent.size(), anchorMin);
    Vector2 high = parent.position() + Vector2::scale(parent.size(), anchorMax);
    Vector2 size = (high - low) + sizeDelta * scale;
    // With both anchors at pixel 960, scale 2, size 100, pivot 0.5 and anchoredPosition 30, the
    // pivot lands at 1020 and the left edge at 920.
    Vector2 pivotPoint = low + Vector2::scale(high - low, pivot) + anchoredPosition * scale;
    Vector2 corner = pivotPoint - Vector2::scale(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect screen = screenRect();
    float scale = scaleFactor();
    Vector2 size = screen.size() / scale;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::position() const {
    Rect screen = screenRect();
    return screen.position() + Vector2::scale(screen.size(), pivot);
}

void RectTransform::setPosition(Vector2 screenPoint) { anchoredPosition += (screenPoint - position()) / scaleFactor(); }

bool RectTransform::setParent(RectTransform* parent, bool worldPositionStays) {
    // Read before re-parenting, because afterwards position() is computed from the new parent.
    // Only the pivot is restored; a stretched rectangle can still change size.
    Vector2 kept = position();
    if (!transform().setParent(parent ? &parent->transform() : nullptr, false)) return false;
    if (worldPositionStays) setPosition(kept);
    return true;
}

}  // namespace engine
