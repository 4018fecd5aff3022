/*
 * Rebuilds and edits the map list of the pack slot stored under MapPackTarget. Preferences hold
 * the list that counts: the cells and Saving are working copies, which PackGeneration discards and
 * reads again after each addition or removal. Selecting a cell stores its id for the editor and
 * shows the edit and remove buttons. The order of the cells under their parent is the play order,
 * so storeCellOrder can write the list straight from the children.
 */
#include "frontend/menu/MenuEditMap.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MapSlot.h"
#include "frontend/menu/PackKeys.h"
#include "level/map/SettingsHub.h"

namespace frontend {
namespace {

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

// Read from the preferences at each use, so an operation follows the slot stored at that moment.
std::int32_t openPack() { return store().getInt(PackKeys::MapPackTarget); }

}  // namespace

engine::Ref<MenuEditMap> MenuEditMap::menuEditMap;

void MenuEditMap::awake() {
    menuEditMap = this;
    // The message payload is ignored; these operations work on the stored slot and the current
    // selection.
    auto bind = [this](const char* name, void (MenuEditMap::*operation)()) {
        onMessage(name, [this, operation](const std::any&) { (this->*operation)(); });
    };
    bind("ClearTargetMap", &MenuEditMap::ClearTargetMap);
    bind("AddLevel", &MenuEditMap::AddLevel);
    bind("RemoveMap", &MenuEditMap::RemoveMap);
    bind("EditMap", &MenuEditMap::EditMap);
    bind("PrevievMap", &MenuEditMap::PrevievMap);
}

// Empty text is the normal state of a pack without maps and gives an empty list silently; only
// text that fails to parse is logged.
MenuEditMap::SaveDataSlot MenuEditMap::readMapList(std::string_view text) {
    auto list = engine::json::read<SaveDataSlot>(text);
    if (list) return list.value();
    if (!text.empty()) engine::Log::error("a pack map list does not read: " + list.error());
    return {};
}

// Returns null when the parent, the template or the clone is absent. Cells made here are recorded
// in slotsInstantiate, which is how PackGeneration later finds them to destroy.
engine::GameObject* MenuEditMap::makeCell(std::size_t siblingIndex) {
    engine::Transform* parent = contener.get();
    engine::GameObject* source = slotAdd.get();
    if (!parent || !source) return nullptr;
    engine::GameObject* cell = engine::resources::ObjectCloner::clone(*source, parent);
    if (!cell) return nullptr;
    cell->setActive(true);
    cell->transform().setSiblingIndex(siblingIndex);
    slotsInstantiate.emplace_back(cell);
    return cell;
}

void MenuEditMap::PackGeneration() {
    // A recorded cell may already be gone, so each reference is resolved before its object is
    // destroyed.
    for (const auto& made : slotsInstantiate)
        if (engine::GameObject* cell = made.get()) runtime().destroy(cell);
    slotsInstantiate.clear();
    Saving = readMapList(store().getString(PackKeys::of(openPack()).MapsData));
    for (const SlotSave& map : Saving.slotSave) {
        engine::Transform* parent = contener.get();
        // With 4 children the add button sits at index 3; the new cell takes index 3 and pushes
        // the button to 4, so successive cells keep list order.
        if (!parent) return;
        // Just before the add button: the cells being destroyed still count until the frame ends.
        engine::GameObject* cell = makeCell(parent->childCount() >= 1 ? parent->childCount() - 1 : 0);
        if (!cell) return;
        if (auto* slot = cell->getComponent<MapSlot>()) slot->show(map.mapID, map.mapName);
        // The mark only rises, so removing the highest map does not free its id while this
        // component lives.
        if (IDLastCreateMap < map.mapID) IDLastCreateMap = map.mapID;
    }
}

void MenuEditMap::OpenMapPack(MapSlot* cell) {
    if (!cell) return;
    // The old cell is unpainted before the new one is painted, so selecting the same cell twice
    // leaves it painted.
    if (MapSlot* previous = MapSlotTarget.get()) previous->paint(false);
    store().setInt(PackKeys::TargetMapID, cell->ID);
    cell->paint(true);
    MapSlotTarget = cell;
    showSelectionButtons(true);
}

void MenuEditMap::ClearTargetMap() {
    if (MapSlot* previous = MapSlotTarget.get()) previous->paint(false);
    MapSlotTarget = nullptr;
    showSelectionButtons(false);
}

void MenuEditMap::showSelectionButtons(bool shown) {
    if (engine::GameObject* button = EditMapButton.get()) button->setActive(shown);
    if (engine::GameObject* button = RemoveMapButton.get()) button->setActive(shown);
}

void MenuEditMap::AddLevel() {
    std::int32_t pack = openPack();
    if (engine::Transform* parent = contener.get()) makeCell(parent->childCount() >= 1 ? parent->childCount() - 1 : 0);
    // Relies on PackGeneration having raised the mark to the highest listed id. After a scene
    // restart the mark is rebuilt from the list alone: if map 3 was removed and 2 is the highest
    // left, the next map is 3 again.
    IDLastCreateMap += 1;
    std::int32_t id = IDLastCreateMap;
    Saving.slotSave.push_back({id, "Map - " + engine::text::intText(id)});
    // The list must be stored before PackGeneration runs, because that replaces Saving with the
    // stored text.
    store().setString(PackKeys::of(pack).MapsData, engine::json::write(Saving));
    PackMapKeys keys = PackMapKeys::of(pack, id);
    // The id may have been used by a map removed earlier: its dialogue lines and published copies are not this
    // map's.
    store().setString(keys.SaveDialogs, "");
    store().setString(keys.SaveLast, "");
    store().setString(keys.SaveDialogsLast, "");
    // A missing DefoltMap resource leaves the new map's record empty, and PrevievMap then ignores
    // the map.
    store().setString(keys.Save, engine::resources::Resources::loadText("DefoltMap").value_or(""));
    PackGeneration();
}

void MenuEditMap::RemoveMap() {
    MapSlot* cell = MapSlotTarget.get();
    engine::Transform* parent = contener.get();
    if (!cell || !parent) return;
    std::int32_t pack = openPack();
    PackMapKeys keys = PackMapKeys::of(pack, cell->ID);
    // Clearing the start-and-exit flag matters if the id is used again: AddLevel does not touch
    // it, and PublishCheck would take an old 1 for the new map's.
    store().setString(keys.Name, "");
    store().setString(keys.Save, "");
    store().setInt(keys.ExitEndStart, 0);
    runtime().destroy(&cell->gameObject());
    MapSlotTarget = nullptr;
    showSelectionButtons(false);
    // The destroyed cell remains a child until the frame ends, so it is named explicitly as the
    // one to leave out. The list is written before PackGeneration reads it back.
    storeCellOrder(*parent, cell);
    PackGeneration();
}

// Saving is rebuilt from the children, so cells standing as 3, 1, 2 are stored in that order
// whatever the list held before.
void MenuEditMap::storeCellOrder(const engine::Transform& parent, const MapSlot* leftOut) {
    Saving.slotSave.clear();
    for (engine::Transform* child : parent.children()) {
        engine::GameObject& object = child->gameObject();
        // Cells replaced earlier in the same frame can still be children; without the alive test
        // their maps would be listed twice.
        auto* slot =
            object.isAlive() && object.compareTag(MapSlot::kCellTag) ? object.getComponent<MapSlot>() : nullptr;
        if (!slot || slot == leftOut) continue;
        Saving.slotSave.push_back({slot->ID, slot->shownName()});
    }
    store().setString(PackKeys::of(openPack()).MapsData, engine::json::write(Saving));
}

void MenuEditMap::EditMap() {
    // Stored before the scene changes, for the editor to read there. The map id is not passed
    // here: OpenMapPack stored it under TargetMapID when the cell was selected.
    store().setString(PackKeys::GameMode, "Building");
    if (level::SettingsHub* hub = level::SettingsHub::found())
        hub->SwitchToScene("Building");
    else
        engine::Log::warning("the editor cannot open: the scene has no settings hub");
}

void MenuEditMap::PrevievMap() {
    MapSlot* cell = MapSlotTarget.get();
    if (!cell) return;
    // The record comes from the preferences, not from the cell, which supplies only the id.
    std::string record = store().getString(PackMapKeys::of(openPack(), cell->ID).Save);
    if (record.empty()) return;
    if (MapPreview* preview = MapPreview::mapPreview.get()) preview->LoadPreview(record);
}

}  // namespace frontend
