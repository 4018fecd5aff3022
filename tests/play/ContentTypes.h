#pragma once
// Registers every component type and asset loader the game's content names (the engine's modules, the level model,
// the editor, which scene "Building" holds, and play), as the app does at start, for tests that load the content's
// scenes and templates.

namespace playtest {

void registerContentTypes();

}  // namespace playtest
