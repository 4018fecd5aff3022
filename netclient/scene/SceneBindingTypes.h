#pragma once
// Registers the scene binding's component types for scenes and templates.

namespace netclient {

void registerSceneBindingTypes();

}  // namespace netclient
