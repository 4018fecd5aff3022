#pragma once
// The root of an interface drawn over the screen. Its object covers the whole screen; offsets below it are
// in canvas units of scale() pixels: scaleFactor, or, for a canvas laid out for a referenceResolution, the
// smaller of the screen's two ratios to it, so the whole layout stays on any screen. Root canvases with a higher
// sortingOrder lie on top; nested canvases belong to their root.

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution;  // the screen size the layout is made for; zero keeps scaleFactor
    ENGINE_REFLECT(Canvas, sortingOrder, scaleFactor, referenceResolution)

    // Pixels per canvas unit on the screen as it is now.
    float scale() const;

    // (0, 0) to the screen size of the event system, in pixels.
    Rect screenRect() const;
    // The outermost canvas at or above object (inactive ones included), or nullptr.
    static Canvas* rootCanvas(const GameObject& object);
    bool isRoot() const { return rootCanvas(gameObject()) == this; }

    // Registers with the runtime's event system (creating it and the input system when needed).
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
