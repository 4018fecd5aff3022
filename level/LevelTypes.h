#pragma once
// The component types of the level model that templates and scenes name, by the names the content files use:
// "MapBuildSave", "ObjDataSave", "Output" (the signal node), "PropShape", "TriggerScale",
// "RemoveSektor" (wall joining) and "ToushPad" (the touch look pad).

namespace level {

// Registers them with the resource module; the app calls it once at start, before any content loads. Calling it
// again changes nothing.
void registerComponentTypes();

}  // namespace level
