#pragma once
// The component types of the editor that templates and scenes name, by the names the content files use:
// "FirstPersonControllerBuild", "Building", "BuildingButton", "BuildingPreview", "PoleControllerBuild",
// "SecretPanelSettings" and "TriggerScalePreview".

namespace editor {

// Registers them with the resource module; the app calls it once at start, before any content loads. Calling it
// again changes nothing.
void registerComponentTypes();

}  // namespace editor
