#pragma once
// The size an interface object asks its layout for (a recycling list reads a cell's preferred height).
// A negative value means no preference.

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class LayoutElement : public Component {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    ENGINE_REFLECT(LayoutElement, preferredWidth, preferredHeight)
};

}  // namespace engine
