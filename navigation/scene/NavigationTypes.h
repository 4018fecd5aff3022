#pragma once
// Registers the navigation components that scenes and templates name (see engine/resources/ComponentTypes.h):
// "OrvaneMapBaker", "TMP_TestAgent", "OrvaneColliderBox" and "OrvaneColliderSphere". The app calls it once at
// start; calling it again changes nothing.

namespace navigation {

void registerComponentTypes();

}  // namespace navigation
