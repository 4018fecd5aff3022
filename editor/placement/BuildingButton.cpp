/*
 * Turns a click on an editor button into one call on the placement tool, on the saver or on a
 * panel component sitting on the tool's object. On waking, a button checks its operation name
 * against the known sets and subscribes press to the click. A press switches the wired panels and
 * then passes the name down a chain of tests, where the first match wins and ends the run. The
 * tool is looked up anew at each click, so a button keeps no reference to it.
 */
#include "editor/placement/BuildingButton.h"

#include <functional>
#include <map>
#include <string_view>

#include "editor/dialog/DialogSettings.h"
#include "editor/dialog/DialogSlot.h"
#include "editor/fog/FogSettings.h"
#include "editor/links/ButtonSettings.h"
#include "editor/links/slot.h"
#include "editor/placement/Building.h"
#include "editor/placement/SecretPanelSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/map/MapBuildSave.h"

namespace editor {

namespace {

using Operation = void (Building::*)();

// Maps operation names to member functions of the tool that take no arguments. The table is built
// on the first call and shared by all buttons. An operation that needs an id or a prop can't live
// here and gets its own branch in runOperation.
const std::map<std::string, Operation, std::less<>>& operations() {
    static const std::map<std::string, Operation, std::less<>> table{
        {"bild", &Building::bild},
        {"DestroyPreview", &Building::DestroyPreview},
        {"DeletOFF", &Building::DeletOFF},
        {"DeletON", &Building::DeletON},
        {"sectordistroi", &Building::sectordistroi},
        {"Settings", &Building::Settings},
        {"Toggle", &Building::Toggle},
        {"Menu_load", &Building::Menu_load},
        {"flyBuildingAktiv", &Building::flyBuildingAktiv},
        {"flyBuildingDeaktiv", &Building::flyBuildingDeaktiv},
        {"TargetRotationleft", &Building::TargetRotationleft},
        {"TargetRotationrighet", &Building::TargetRotationrighet},
        {"TargetRotationUP", &Building::TargetRotationUP},
        {"TargetRotationrDown", &Building::TargetRotationrDown},
        {"TargetRotationFORWARD", &Building::TargetRotationFORWARD},
        {"TargetRotationrBACK", &Building::TargetRotationrBACK},
    };
    return table;
}

// Names handled by their own branches in runOperation, because they pass id or prop along. A new
// one must also be added to the test in awake, or it is logged as unknown.
constexpr std::string_view kFlipSegment = "Aktiv";
constexpr std::string_view kChooseProp = "GetPreview";
constexpr std::string_view kSave = "SaveGame";

}  // namespace

void BuildingButton::awake() {
    // An unknown name is only logged: the button is still subscribed, so its show and hide lists
    // keep working.
    if (!operation.empty() && operation != kFlipSegment && operation != kChooseProp && operation != kSave &&
        !operations().contains(operation) && !ButtonSettings::hasOperation(operation) &&
        !FogSettings::hasOperation(operation) && !DialogSettings::hasOperation(operation))
        engine::Log::error("The button \"" + gameObject().name() + "\" names no editor operation \"" + operation +
                           "\"");
    engine::Button* button = getComponent<engine::Button>();
    if (!button) return;
    button_ = button;
    click_ = button->onClick.subscribe([this] { press(); });
}

void BuildingButton::onDestroy() {
    // The button component may already be gone, so the handle is given back only while it lives.
    // The subscribed lambda holds this object's address and must not outlast it.
    if (engine::Button* button = button_.get()) button->onClick.unsubscribe(click_);
}

void BuildingButton::press() const {
    // Showing comes before hiding, so an object in both lists ends up hidden. Both lists apply
    // even when no tool lives.
    for (const auto& shown : show)
        if (engine::GameObject* object = shown.get()) object->setActive(true);
    for (const auto& hidden : hide)
        if (engine::GameObject* object = hidden.get()) object->setActive(false);
    // Last: an operation may unload the scene, and this button with it.
    runOperation();
}

void BuildingButton::runOperation() const {
    Building* tool = Building::_building.get();
    // Saving and choosing a prop stop here too, although neither calls the tool itself.
    if (!tool) return;
    if (operation == kFlipSegment) {
        if (auto* panel = tool->getComponent<SecretPanelSettings>()) panel->Aktiv(id);
        return;
    }
    if (operation == kSave) {
        if (level::MapBuildSave* save = level::MapBuildSave::mapBuildSave.get()) save->SaveGame(id);
        return;
    }
    if (operation == kChooseProp) {
        const level::MapBuildSave* save = level::MapBuildSave::mapBuildSave.get();
        // Without a saver, or with a name its table lacks, the click leaves the current ghost as
        // it is.
        const level::PropsID* chosen = save ? save->Props.findByName(prop) : nullptr;
        if (chosen) chosen->GetPreview();
        return;
    }
    // Tested before the panels, so a name in the tool's table wins over the same name in a panel.
    if (auto found = operations().find(operation); found != operations().end()) {
        (tool->*found->second)();
        return;
    }
    if (FogSettings::hasOperation(operation)) {
        if (auto* panel = tool->getComponent<FogSettings>()) panel->runOperation(operation);
        return;
    }
    // A dialogue line's add button passes its voice id; a row's buttons pass the row above them.
    if (DialogSettings::hasOperation(operation)) {
        if (auto* panel = tool->getComponent<DialogSettings>())
            panel->runOperation(operation, id, gameObject().getComponentInParent<DialogSlot>());
        return;
    }
    // The link panel's buttons: a time-out step passes its step as prop; a row's buttons pass the row above them.
    if (auto* panel = tool->getComponent<ButtonSettings>())
        panel->runOperation(operation, prop, gameObject().getComponentInParent<slot>());
}

}  // namespace editor
