#pragma once
// The layout rectangle of an interface object, placed inside its parent's rectangle (the nearest ancestor
// with a RectTransform, else the screen of its canvas):
//   the anchors mark fractions of the parent's rectangle; sizeDelta is how much larger than the anchors'
//   span this rectangle is; anchoredPosition is where its pivot sits relative to the anchors' reference
//   point (the pivot's fraction of the anchor span).
// Offsets and sizes are in canvas units (pixels divided by the canvas scale factor); screen rectangles are in
// pixels with the origin at the bottom left. Rectangles are computed on every read, so they are never stale.
// The object's Transform does not take part in interface layout.

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    ENGINE_REFLECT(RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta)

    // The lower left (upper right) corner relative to the lower left (upper right) anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 offset);
    void setOffsetMax(Vector2 offset);
    // Anchors at the parent's corners with the given insets (the stretch-to-fill layout).
    void stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // This rectangle relative to its own pivot, in canvas units.
    Rect rect() const;
    // This rectangle on screen in pixels. A root canvas object covers the whole screen.
    Rect screenRect() const;
    // The pivot on screen in pixels; setPosition moves the rectangle so the pivot lands there.
    Vector2 position() const;
    void setPosition(Vector2 screenPoint);
    bool contains(Vector2 screenPoint) const { return screenRect().contains(screenPoint); }

    // The nearest ancestor's RectTransform, or nullptr.
    RectTransform* parentRect() const;
    // Pixels per canvas unit: the outermost canvas's scale factor, 1 outside a canvas.
    float scaleFactor() const;
    // Re-parents (nullptr: to the scene root); with worldPositionStays the pivot keeps its screen position.
    // Refuses (false) to make the object its own ancestor.
    bool setParent(RectTransform* parent, bool worldPositionStays = true);

private:
    Rect parentScreenRect() const;
};

}  // namespace engine
