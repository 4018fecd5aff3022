/*
 * Works out a canvas's pixel size and scale from the event system's current screen size, and keeps
 * the canvas listed there while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Rect Canvas::screenRect() const {
    Vector2 size = runtime().system<EventSystem>().screenSize();
    return {0.0f, 0.0f, size.x, size.y};
}

float Canvas::scale() const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return scaleFactor;
    Rect screen = screenRect();
    // A 1000 by 500 layout on a 2000 by 750 screen gives min(2, 1.5) = 1.5.
    float fitted = std::min(screen.width / referenceResolution.x, screen.height / referenceResolution.y);
    return fitted > 0.0f ? fitted : scaleFactor;
}

Canvas* Canvas::rootCanvas(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::onEnable() {
    // Asked for only so that it exists before the event system's frameStart reads it.
    runtime().system<InputSystem>();
    runtime().system<EventSystem>().addCanvas(*this);
}

void Canvas::onDisable() { runtime().system<EventSystem>().removeCanvas(*this); }

}  // namespace engine
