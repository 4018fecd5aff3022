#pragma once
// Registers the interface components that scenes and templates name (see engine/resources/ComponentTypes.h):
// "RectTransform", "Canvas", "Text", "Image", "Toggle", "Slider", "Dropdown", each under its class name with the
// fields it registers. The app calls it once at start; calling it again changes nothing.

namespace engine {

void registerUiComponentTypes();

}  // namespace engine
