#pragma once
// The component types of the editor's templates and scene, by the names the content files use: "MapBuildSave",
// "ObjDataSave", "Output" (the signal node) and "PropShape".

namespace editor {

// Registers them with the resource module; the app calls it once at start, before any content loads. Calling it
// again changes nothing.
void registerComponentTypes();

}  // namespace editor
