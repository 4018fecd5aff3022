/*
 * Passes clicks on the swatch's button to the picker while enabled, keeping the button it
 * subscribed to in listened_, so that disabling unsubscribes from that one even if ButtonRef has
 * changed since.
 */
#include "editor/colorpicker/SavedSwatchesBase.h"

#include "editor/colorpicker/ColorPicker.h"

namespace editor {

void SavedSwatchesBase::onEnable() {
    engine::Button* button = ButtonRef.get();
    if (!button) return;
    listened_ = button;
    click_ = button->onClick.subscribe([this] {
        if (ColorPicker* picker = ColorPickerRef.get()) picker->OnSwatchClicked(*this);
    });
}

void SavedSwatchesBase::onDisable() {
    if (engine::Button* button = listened_.get()) button->onClick.unsubscribe(click_);
    listened_.reset();
}

void SavedSwatchesBase::SetColor(engine::Color color) {
    if (engine::Image* image = ImageRef.get()) image->color = color;
}

}  // namespace editor
