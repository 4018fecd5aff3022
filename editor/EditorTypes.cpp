/*
 * Ties the editor's component classes to the text names under which content refers to them,
 * through the engine's ComponentTypes table. One function does it all and keeps no state of its
 * own; each entry pairs a class, given as template argument, with a string literal.
 */
#include "editor/EditorTypes.h"

#include "editor/body/FirstPersonControllerBuild.h"
#include "editor/colorpicker/ColorPicker.h"
#include "editor/colorpicker/SavedSwatchesBase.h"
#include "editor/colorpicker/SliderBase.h"
#include "editor/dialog/DialogSettings.h"
#include "editor/dialog/DialogSlot.h"
#include "editor/fog/FogSettings.h"
#include "editor/links/ButtonSettings.h"
#include "editor/links/PunctirGeneration.h"
#include "editor/links/slot.h"
#include "editor/placement/Building.h"
#include "editor/placement/BuildingButton.h"
#include "editor/placement/BuildingPreview.h"
#include "editor/placement/PoleControllerBuild.h"
#include "editor/placement/SecretPanelSettings.h"
#include "editor/placement/TriggerScalePreview.h"
#include "engine/resources/ComponentTypes.h"

namespace editor {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    // The literal is what content depends on, and the compiler does not tie it to the class:
    // renaming a class must leave its string alone, or content written with the old name no longer
    // matches an entry.
    ComponentTypes::add<FirstPersonControllerBuild>("FirstPersonControllerBuild");
    ComponentTypes::add<Building>("Building");
    ComponentTypes::add<ButtonSettings>("ButtonSettings");
    ComponentTypes::add<BuildingButton>("BuildingButton");
    ComponentTypes::add<BuildingPreview>("BuildingPreview");
    ComponentTypes::add<ColorPicker>("ColorPicker");
    ComponentTypes::add<DialogSettings>("DialogSettings");
    ComponentTypes::add<DialogSlot>("DialogSlot");
    ComponentTypes::add<FogSettings>("FogSettings");
    ComponentTypes::add<PoleControllerBuild>("PoleControllerBuild");
    ComponentTypes::add<PunctirGeneration>("PunctirGeneration");
    ComponentTypes::add<SavedSwatchesBase>("SavedSwatchesBase");
    ComponentTypes::add<SecretPanelSettings>("SecretPanelSettings");
    ComponentTypes::add<SliderBase>("SliderBase");
    ComponentTypes::add<TriggerScalePreview>("TriggerScalePreview");
    // Lower case in the class and in the string alike, unlike the entries above.
    ComponentTypes::add<slot>("slot");
}

}  // namespace editor
