#pragma once
// A sprite drawn in the rectangle, tinted by the colour; a filled image shows only fillAmount of itself
// (progress bars, the long-press ring).

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // which edge or corner the fill starts from, per method
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    // Limited to [0, 1].
    void setFillAmount(float amount);

    ENGINE_REFLECT_DERIVED(Image, Graphic, sprite, type, fillMethod, (fillAmount, setFillAmount), fillOrigin,
                           fillClockwise, preserveAspect)

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
