#pragma once
// Registers the play components that scenes and templates name (see engine/resources/ComponentTypes.h). The app
// calls it once at start, after level::registerComponentTypes (play's templates carry the level model's types);
// calling it again changes nothing. It also registers the loader of footstep surfaces, data assets of
// EasyPhysicsSurfaces::PhysicsSurface.

namespace play {

void registerComponentTypes();

}  // namespace play
