/*
 * Ties nine component classes to text names, each spelled like its C++ class. The class and the
 * string are separate arguments, so the compiler doesn't notice when they differ: renaming a class
 * leaves its registered name as it was.
 */
#include "netclient/scene/SceneBindingTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "netclient/scene/DebugLogger.h"
#include "netclient/scene/NetEntityTransform.h"
#include "netclient/scene/OrvaneAnimSync.h"
#include "netclient/scene/OrvaneDragWindow.h"
#include "netclient/scene/OrvaneNetworkController.h"
#include "netclient/scene/OrvaneNetworkInstantiator.h"
#include "netclient/scene/SceneNetEntity.h"
#include "netclient/scene/TestOrvaneVars.h"
#include "netclient/scene/VLM_Spawn.h"

namespace netclient {

// A new component of the scene binding needs its own line here as well as its header above.
void registerSceneBindingTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<OrvaneNetworkController>("OrvaneNetworkController");
    ComponentTypes::add<SceneNetEntity>("SceneNetEntity");
    ComponentTypes::add<NetEntityTransform>("NetEntityTransform");
    ComponentTypes::add<OrvaneNetworkInstantiator>("OrvaneNetworkInstantiator");
    ComponentTypes::add<OrvaneAnimSync>("OrvaneAnimSync");
    ComponentTypes::add<DebugLogger>("DebugLogger");
    ComponentTypes::add<OrvaneDragWindow>("OrvaneDragWindow");
    ComponentTypes::add<VLM_Spawn>("VLM_Spawn");
    ComponentTypes::add<TestOrvaneVars>("TestOrvaneVars");
}

}  // namespace netclient
