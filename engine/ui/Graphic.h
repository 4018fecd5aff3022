#pragma once
// Base of everything an interface draws (images, texts). The drawing backend reads the rectangle, colour and
// effective alpha; the event system hit-tests graphics that are raycast targets.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    ENGINE_REFLECT(Graphic, color, raycastTarget)

    // nullptr when the object has none (the graphic then has an empty rectangle).
    RectTransform* rectTransform() const;
    Rect screenRect() const;
    // The nearest canvas at or above the object.
    Canvas* canvas() const;
    // The colour's alpha times the alpha of the canvas groups and the opacity of the soft masks above it.
    float effectiveAlpha() const;
    // True when a pointer at this screen point hits it: enabled and active under an enabled canvas, a raycast
    // target, inside its rectangle and every soft mask above it, and no canvas group above it lets rays
    // through.
    virtual bool raycast(Vector2 screenPoint) const;
};

}  // namespace engine
