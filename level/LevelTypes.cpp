/*
 * Ties the level model's component classes to the strings content names them by, all in one call
 * that fills the engine's ComponentTypes table.
 */
#include "level/LevelTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "level/input/ToushPad.h"
#include "level/joining/RemoveSektor.h"
#include "level/language/LanguageControler.h"
#include "level/language/LanguageText.h"
#include "level/map/MapBuildSave.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"
#include "level/props/PropShape.h"
#include "level/signals/Output.h"
#include "level/wires/CurveLineRenderer.h"

namespace level {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    // The string is written out rather than derived from the class, so renaming a class must leave
    // its string alone, or templates and scenes that name it stop finding the type.
    ComponentTypes::add<CurveLineRenderer>("CurveLineRenderer");
    ComponentTypes::add<LanguageControler>("LanguageControler");
    ComponentTypes::add<LanguageText>("LanguageText");
    ComponentTypes::add<MapBuildSave>("MapBuildSave");
    ComponentTypes::add<ObjDataSave>("ObjDataSave");
    ComponentTypes::add<Output>("Output");
    ComponentTypes::add<PropShape>("PropShape");
    ComponentTypes::add<TriggerScale>("TriggerScale");
    ComponentTypes::add<RemoveSektor>("RemoveSektor");
    ComponentTypes::add<ToushPad>("ToushPad");
}

}  // namespace level
