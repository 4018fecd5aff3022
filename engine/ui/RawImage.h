#pragma once
// A whole texture (a render texture, generated pixels) drawn in the rectangle; uvRect picks the part shown.

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextureRef.h"

namespace engine {

class RawImage : public Graphic {
public:
    TextureRef texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    ENGINE_REFLECT_DERIVED(RawImage, Graphic, texture, uvRect)
};

}  // namespace engine
