#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The offset that brings [low, high] of the content to cover [viewLow, viewHigh]; a shorter content is
// brought to rest against the edge given by keepLow.
float clampOffset(float low, float high, float viewLow, float viewHigh, bool keepLow) {
    if (high - low <= viewHigh - viewLow) return keepLow ? viewLow - low : viewHigh - high;
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return getComponent<RectTransform>();
}

void ScrollRect::moveContent(Vector2 screenOffset) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Vector2 before = normalizedPosition();
    float scale = c->scaleFactor();
    c->anchoredPosition += screenOffset / scale;
    Rect cr = c->screenRect();
    Rect vr = v->screenRect();
    Vector2 fix{clampOffset(cr.xMin(), cr.xMax(), vr.xMin(), vr.xMax(), true),
                clampOffset(cr.yMin(), cr.yMax(), vr.yMin(), vr.yMax(), false)};
    c->anchoredPosition += fix / scale;
    Vector2 after = normalizedPosition();
    if (!(after == before)) Runtime::guard([&] { onValueChanged.raise(after); });
}

void ScrollRect::scrollBy(Vector2 screenDelta) {
    // Showing what lies further down moves the content up; further right moves it left.
    moveContent({horizontal ? -screenDelta.x : 0.0f, vertical ? screenDelta.y : 0.0f});
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    Rect cr = c->screenRect();
    Rect vr = v->screenRect();
    float spareX = cr.width - vr.width;
    float spareY = cr.height - vr.height;
    return {spareX > 0.0f ? (vr.xMin() - cr.xMin()) / spareX : 0.0f,
            spareY > 0.0f ? (cr.yMax() - vr.yMax()) / spareY : 0.0f};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Rect cr = c->screenRect();
    Rect vr = v->screenRect();
    Vector2 now = normalizedPosition();
    float spareX = std::max(0.0f, cr.width - vr.width);
    float spareY = std::max(0.0f, cr.height - vr.height);
    scrollBy({(position.x - now.x) * spareX, (position.y - now.y) * spareY});
}

void ScrollRect::onDrag(PointerEventData& event) {
    // The content follows the pointer.
    moveContent({horizontal ? event.delta.x : 0.0f, vertical ? event.delta.y : 0.0f});
}

void ScrollRect::onScroll(PointerEventData& event) {
    RectTransform* c = content.get();
    float step = scrollSensitivity * (c ? c->scaleFactor() : 1.0f);
    // A wheel turned away from the user scrolls toward the start.
    scrollBy({event.scrollDelta.x * step, -event.scrollDelta.y * step});
}

}  // namespace engine
