/*
 * Works out a graphic's place on screen, its final opacity and whether a pointer hits it, asking
 * the rectangle, canvas, canvas groups and soft masks afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Rect Graphic::screenRect() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->screenRect() : Rect{};
}

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(true); }

float Graphic::effectiveAlpha() const {
    // The factors multiply: a colour alpha of 0.5 under groups giving 0.5 and masks giving 1 comes
    // to 0.25.
    return color.a * CanvasGroup::alphaOf(gameObject()) * SoftMask::opacityOf(gameObject());
}

bool Graphic::raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    Canvas* owner = canvas();
    if (!owner || !owner->isActiveAndEnabled()) return false;
    if (!screenRect().contains(screenPoint)) return false;
    return CanvasGroup::blocksRaycastsOf(gameObject()) && SoftMask::allContain(gameObject(), screenPoint);
}

}  // namespace engine
