#pragma once
// A mask with soft edges over a branch of the interface (the fading page area of the menu). What lies below
// it shows only inside its rectangle, with a visibility of the weighted sum of the mask picture's channels
// (a white picture when it has no sprite), faded in over `softness` pixels from the edges. Pointer hits
// outside the rectangle miss the masked branch.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SoftMask : public Behaviour {
public:
    Sprite sprite;
    Vector4 channelWeights{0.0f, 0.0f, 0.0f, 1.0f};  // red, green, blue, alpha
    float softness = 0.0f;

    ENGINE_REFLECT(SoftMask, sprite, channelWeights, softness)

    // Visibility in [0, 1] well inside the mask.
    float opacity() const;
    // Visibility in [0, 1] at a screen point: 0 outside the rectangle.
    float visibilityAt(Vector2 screenPoint) const;
    bool contains(Vector2 screenPoint) const;

    // The product of the opacities of the enabled masks above object (object's own included).
    static float opacityOf(const GameObject& object);
    // True when every enabled mask above object contains the point.
    static bool allContain(const GameObject& object, Vector2 screenPoint);
};

}  // namespace engine
