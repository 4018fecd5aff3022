/*
 * Ties component classes to fixed name strings in the resource module; the strings must stay equal
 * to those in the content, whatever the classes are called.
 */
#include "editor/EditorTypes.h"

#include "editor/map/MapBuildSave.h"
#include "editor/mechanisms/ObjDataSave.h"
#include "editor/props/PropShape.h"
#include "play/signals/Output.h"

#include "engine/resources/ComponentTypes.h"

namespace editor {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<MapBuildSave>("MapBuildSave");
    ComponentTypes::add<ObjDataSave>("ObjDataSave");
    ComponentTypes::add<play::Output>("Output");
    ComponentTypes::add<PropShape>("PropShape");
}

}  // namespace editor
