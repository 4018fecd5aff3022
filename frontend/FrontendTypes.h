#pragma once
// Registers the front end's component types for scenes and templates.

namespace frontend {

void registerComponentTypes();

}  // namespace frontend
