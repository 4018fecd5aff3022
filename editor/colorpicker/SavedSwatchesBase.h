#pragma once
// One swatch button of the colour picker: a click tells its picker, which opens the swatch options menu above it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class ColorPicker;

class SavedSwatchesBase : public engine::Behaviour {
public:
    engine::Ref<ColorPicker> ColorPickerRef;
    engine::Ref<engine::RectTransform> ClampAreaRect;  // the options menu stays inside it
    engine::Ref<engine::Image> ImageRef;               // shows the swatch colour
    engine::Ref<engine::Button> ButtonRef;
    float YOffset = 40.0f;  // height of the options menu above the swatch
    engine::Ref<engine::RectTransform> SwatchRect;

    ENGINE_REFLECT(SavedSwatchesBase, ColorPickerRef, ClampAreaRect, ImageRef, ButtonRef, YOffset, SwatchRect)

    void onEnable() override;
    void onDisable() override;

    // Shows the colour on the swatch.
    void SetColor(engine::Color color);

private:
    engine::Event<>::Handle click_ = 0;
    engine::Ref<engine::Button> listened_;
};

}  // namespace editor
