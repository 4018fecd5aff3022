#pragma once
// A picture for images: a rectangle of a texture (in texture pixels) with a pivot. An empty texture means
// no sprite.

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/TextureRef.h"

namespace engine {

struct Sprite {
    std::string name;
    TextureRef texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};

    ENGINE_REFLECT(Sprite, name, texture, rect, pivot)

    bool empty() const { return texture.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
