#pragma once

namespace engine {

// Registers the input components for templates, scenes and clones (OnScreenJoystick, TouchControls). Called once by the
// app at start; calling it again changes nothing.
void registerInputTypes();

}  // namespace engine
