/*
 * Fills one pack cell from the stored name of its slot and reports clicks to the MenuBuilding
 * manager. The list's row number becomes the slot ID, which selects the preference key.
 * showsCreate_ remembers which of the two looks is on, so that a language change retranslates the
 * "Create" label and leaves pack names alone.
 */
#include "frontend/menu/MapPackSlot.h"

#include <any>

#include "engine/prefs/Preferences.h"
#include "frontend/menu/MenuBuilding.h"
#include "frontend/menu/PackKeys.h"
#include "level/language/LanguageControler.h"

namespace frontend {

void MapPackSlot::awake() {
    onMessage("ScrollCellIndex", [this](const std::any& idx) { ScrollCellIndex(std::any_cast<int>(idx)); });
    onMessage("OpenMapPack", [this](const std::any&) { OpenMapPack(); });
    // The list may fill before the scene's language is applied.
    languageHandle_ = level::LanguageControler::_Languag.subscribe(
        [this] {
            if (showsCreate_) showCreate();
        },
        this);
}

// The handler captures this, so it must not outlive the cell.
void MapPackSlot::onDestroy() { level::LanguageControler::_Languag.unsubscribe(languageHandle_); }

void MapPackSlot::showCreate() {
    showsCreate_ = true;
    if (engine::Text* label = text.get()) label->text = level::LanguageControler::translate("Create");
}

void MapPackSlot::ScrollCellIndex(int idx) {
    ID = idx;
    std::string name = engine::prefs::Preferences::store().getString(PackKeys::of(idx).MapPackTargetName);
    // An empty stored name counts as an empty slot.
    if (!name.empty()) {
        showPack(name);
        return;
    }
    showCreate();
    if (engine::Image* image = icon.get()) image->sprite = spriteDeaktiv;
}

void MapPackSlot::showPack(const std::string& name) {
    // Cleared so that a later language change does not overwrite the name with "Create".
    showsCreate_ = false;
    if (engine::Text* label = text.get()) label->text = name;
    if (engine::Image* image = icon.get()) image->sprite = spriteAktiv;
}

void MapPackSlot::paint(bool selected) {
    if (engine::Image* background = fon.get()) background->color = selected ? Aktiv : DeAktiv;
}

void MapPackSlot::OpenMapPack() {
    // The cell passes itself, so the manager can reach its ID and paint it; with no manager the
    // click does nothing.
    if (MenuBuilding* manager = MenuBuilding::_MenuBuilding.get()) manager->OpenMapPack(this);
}

}  // namespace frontend
