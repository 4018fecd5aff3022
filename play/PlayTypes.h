#pragma once
// Registers the play components that scenes and templates name (see engine/resources/ComponentTypes.h). The app
// calls it once at start; calling it again changes nothing. It registers the editor's types too, which play's
// templates carry.

namespace play {

void registerComponentTypes();

}  // namespace play
