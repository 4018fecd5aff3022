/*
 * Registers the interface component classes with ComponentTypes, each under a string equal to its
 * class name. It is one flat list that keeps no state of its own here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCodecs.h"

namespace engine {

void registerUiTypes() {
    using resources::ComponentTypes;
    // The string and the template argument are separate: renaming a class leaves its registered
    // name as it was, and changing the string changes the name that data has to use. A new
    // component needs its own line here and its header above. Selectable, the base of Toggle and
    // Slider, has no entry, so this function registers the concrete widgets but not that base.
    ComponentTypes::add<RectTransform>("RectTransform");
    ComponentTypes::add<Canvas>("Canvas");
    ComponentTypes::add<CanvasGroup>("CanvasGroup");
    ComponentTypes::add<Image>("Image");
    ComponentTypes::add<RawImage>("RawImage");
    ComponentTypes::add<Text>("Text");
    ComponentTypes::add<Button>("Button");
    ComponentTypes::add<Toggle>("Toggle");
    ComponentTypes::add<Slider>("Slider");
    ComponentTypes::add<Dropdown>("Dropdown");
    ComponentTypes::add<InputField>("InputField");
    ComponentTypes::add<ScrollRect>("ScrollRect");
    ComponentTypes::add<RecyclingList>("RecyclingList");
    ComponentTypes::add<SoftMask>("SoftMask");
    ComponentTypes::add<LayoutElement>("LayoutElement");
    ComponentTypes::add<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::add<PointerTrigger>("PointerTrigger");
}

}  // namespace engine
