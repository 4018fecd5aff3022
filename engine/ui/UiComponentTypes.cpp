/*
 * Enters seven interface component types in the ComponentTypes registry, one add call per type.
 * The string is the name that scenes and templates use, so renaming one here means renaming it in
 * them too.
 */
#include "engine/ui/UiComponentTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void registerUiComponentTypes() {
    using resources::ComponentTypes;
    ComponentTypes::add<RectTransform>("RectTransform");
    ComponentTypes::add<Canvas>("Canvas");
    ComponentTypes::add<Text>("Text");
    ComponentTypes::add<Image>("Image");
    ComponentTypes::add<Toggle>("Toggle");
    ComponentTypes::add<Slider>("Slider");
    ComponentTypes::add<Dropdown>("Dropdown");
}

}  // namespace engine
