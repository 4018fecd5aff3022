/*
 * Ties four component classes to the names that scenes and templates use for them. The strings are
 * separate from the C++ names, so a renamed class can keep its string and stored data still
 * matches.
 */
#include "navigation/scene/NavigationTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "navigation/scene/NavigationCodecs.h"
#include "navigation/scene/OrvaneColliderBox.h"
#include "navigation/scene/OrvaneColliderSphere.h"
#include "navigation/scene/OrvaneMapBaker.h"
#include "navigation/scene/TMP_TestAgent.h"

namespace navigation {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<OrvaneMapBaker>("OrvaneMapBaker");
    ComponentTypes::add<TMP_TestAgent>("TMP_TestAgent");
    ComponentTypes::add<OrvaneColliderBox>("OrvaneColliderBox");
    ComponentTypes::add<OrvaneColliderSphere>("OrvaneColliderSphere");
}

}  // namespace navigation
