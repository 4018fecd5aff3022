#pragma once

namespace engine {

// Registers the interface components for templates, scenes and clones: RectTransform, Canvas, CanvasGroup, Image,
// RawImage, Text, Button, Toggle, Slider, Dropdown, InputField, ScrollRect, RecyclingList, SoftMask, LayoutElement
// and PointerTrigger. Called once by the app at start; calling it again changes nothing.
void registerUiTypes();

}  // namespace engine
