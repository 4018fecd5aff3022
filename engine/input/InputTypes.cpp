/*
 * Adds the two on-screen input components to the component type registry, each under its own class
 * name.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/OnScreenJoystick.h"
#include "engine/input/TouchControls.h"
#include "engine/resources/ComponentTypes.h"

namespace engine {

void registerInputTypes() {
    resources::ComponentTypes::add<OnScreenJoystick>("OnScreenJoystick");
    resources::ComponentTypes::add<TouchControls>("TouchControls");
}

}  // namespace engine
