#pragma once
// The root of an interface drawn over the screen. Its object covers the whole screen; offsets below it are
// in canvas units of scaleFactor pixels. Root canvases with a higher sortingOrder lie on top; nested canvases
// belong to their root.

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    float scaleFactor = 1.0f;

    ENGINE_REFLECT(Canvas, sortingOrder, scaleFactor)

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
