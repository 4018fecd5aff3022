#pragma once
// A viewport that its content can be dragged or wheeled through. The content stays inside the viewport's
// reach: it never leaves a gap at an edge, and content smaller than the viewport rests at the top left.
// Positions are fractions per axis: 0 shows the start (left, top), 1 the end (right, bottom).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 20.0f;  // canvas units per wheel notch
    Event<Vector2> onValueChanged;

    ENGINE_REFLECT(ScrollRect, content, viewport, horizontal, vertical, scrollSensitivity)

    Vector2 normalizedPosition() const;
    // Scrolls so that each axis that scrolls shows the given fraction.
    void setNormalizedPosition(Vector2 position);
    // Moves the content by a screen distance (positive y shows what lies further down), within reach.
    void scrollBy(Vector2 screenDelta);

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void onDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

private:
    RectTransform* view() const;
    // Moves the content by a screen offset, clamps it, and notifies when it moved.
    void moveContent(Vector2 screenOffset);
};

}  // namespace engine
