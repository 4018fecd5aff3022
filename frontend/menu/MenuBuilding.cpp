#include "frontend/menu/MenuBuilding.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuEditMap.h"
#include "frontend/menu/PackKeys.h"
#include "frontend/menu/ShareCode.h"
#include "frontend/menu/TagFilter.h"
#include "level/settings/SettingsEvents.h"

namespace frontend {
namespace {

// A new pack's map list, as first written (with blanks, unlike the lists written later).
constexpr const char* kNewPackMaps = "{ \"slotSave\": [{ \"mapID\": 1, \"mapName\": \"Map-1\" }] }";
constexpr const char* kFirstMapName = "Map-1";

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

std::string typed(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

engine::Ref<MenuBuilding> MenuBuilding::_MenuBuilding;

void MenuBuilding::awake() {
    _MenuBuilding = this;
    setCellTemplate(item.get(), transform());
    playerHandle_ = level::SettingsEvents::_UpdatePlayerDate.subscribe([this] { UpdatePlayerDate(); });
    auto bind = [this](const char* name, void (MenuBuilding::*operation)()) {
        onMessage(name, [this, operation](const std::any&) { (this->*operation)(); });
    };
    bind("SlotGeneration", &MenuBuilding::SlotGeneration);
    bind("UpdateMapPack", &MenuBuilding::UpdateMapPack);
    bind("EditPack", &MenuBuilding::EditPack);
    bind("CenselPackTarget", &MenuBuilding::CenselPackTarget);
    bind("CreatePack", &MenuBuilding::CreatePack);
    bind("EditName", &MenuBuilding::EditName);
    bind("RemoveSlot", &MenuBuilding::RemoveSlot);
    bind("EditSlot", &MenuBuilding::EditSlot);
    bind("MapShare", &MenuBuilding::MapShare);
}

void MenuBuilding::start() {
    SlotGeneration();
    // A list shown from the scene's start refilled when it was enabled, before it had a source.
    if (engine::RecyclingList* list = PackList.get(); list && list->gameObject().activeInHierarchy())
        list->refillCells();
}

void MenuBuilding::onDestroy() { level::SettingsEvents::_UpdatePlayerDate.unsubscribe(playerHandle_); }

void MenuBuilding::SlotGeneration() {
    engine::RecyclingList* list = PackList.get();
    auto player = PlayerRecord::load();
    if (!list || !player) return;
    m_BuiCount = player->MapsSlotCount;
    serveList(*list, m_BuiCount);
}

void MenuBuilding::UpdatePlayerDate() {
    engine::RecyclingList* list = PackList.get();
    if (!list || !list->gameObject().activeInHierarchy()) return;
    SlotGeneration();
    list->refillCells();
}

void MenuBuilding::UpdateMapPack() {
    engine::RecyclingList* list = PackList.get();
    if (!list || m_BuiCount == m_BuiCountSave) return;
    m_BuiCountSave = m_BuiCount;
    serveList(*list, m_BuiCount);
    list->refillCells();
}

void MenuBuilding::EditPack() {
    engine::RecyclingList* list = PackListEdit.get();
    if (!list) return;
    serveList(*list, m_BuiCount);
    list->refillCells();
}

void MenuBuilding::OpenMapPack(MapPackSlot* cell) {
    if (!cell) return;
    if (MapPackSlot* previous = Target.get()) previous->paint(false);
    cell->paint(true);
    Target = cell;
    PackKeys keys = PackKeys::of(cell->ID);
    std::string name = store().getString(keys.MapPackTargetName);
    if (name.empty()) {
        if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->MapPackSlotCreate.get());
        if (engine::InputField* field = PackName.get()) field->setText("");
        return;
    }
    if (engine::InputField* field = PackRename.get()) field->setText(name);
    if (engine::Text* title = mapName.get()) title->text = name;
    show(TargetMapPack, true);
    bool published = !store().getString(keys.BDID).empty();
    show(ButtonPublic, !published);
    show(ButtonPublicShare, published);
}

void MenuBuilding::CenselPackTarget() {
    if (MapPackSlot* previous = Target.get()) previous->paint(false);
    Target = nullptr;
    show(TargetMapPack, false);
}

void MenuBuilding::CreatePack() {
    MapPackSlot* cell = Target.get();
    std::string typedName = typed(PackName);
    if (!cell || typedName.empty()) return;
    std::int32_t slot = cell->ID;
    std::string name = stripTagsExceptColour(typedName);
    store().setString(PackKeys::of(slot).MapPackTargetName, name);
    cell->paint(true);
    cell->showPack(name);
    if (engine::Text* title = mapName.get()) title->text = name;

    store().setString(PackKeys::of(slot).MapsData, kNewPackMaps);
    PackMapKeys first = PackMapKeys::of(slot, 1);
    store().setString(first.Name, kFirstMapName);
    store().setString(first.Save, engine::resources::Resources::loadText("DefoltMap").value_or(""));

    if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->MapSelection.get());
    EditSlot();
}

void MenuBuilding::EditName() {
    MapPackSlot* cell = Target.get();
    std::string typedName = typed(PackRename);
    if (!cell || typedName.empty()) return;
    store().setString(PackKeys::of(cell->ID).MapPackTargetName, stripTagsExceptColour(typedName));
    redrawPackCells();
}

void MenuBuilding::RemoveSlot() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    std::int32_t slot = cell->ID;
    PackKeys keys = PackKeys::of(slot);
    for (const auto& map : MenuEditMap::readMapList(store().getString(keys.MapsData)).slotSave) {
        PackMapKeys mapKeys = PackMapKeys::of(slot, map.mapID);
        store().setString(mapKeys.Name, "");
        store().setString(mapKeys.Save, "");
        store().setString(mapKeys.SaveDialogs, "");
        store().setInt(mapKeys.ExitEndStart, 0);
    }
    store().setString(keys.MapPackTargetName, "");
    if (engine::RecyclingList* list = PackList.get()) list->refillCells();
    CenselPackTarget();
}

void MenuBuilding::EditSlot() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    store().setInt(PackKeys::MapPackTarget, cell->ID);
    if (MenuEditMap* maps = _MenuEditMap.get()) maps->PackGeneration();
}

void MenuBuilding::MapShare() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    std::string stored = store().getString(PackKeys::of(cell->ID).BDID);
    std::optional<std::int32_t> serverId = engine::text::parseInt(stored);
    if (!serverId) {
        engine::Log::warning("pack slot " + std::to_string(cell->ID) + " has no share code: its server id \"" + stored +
                             "\" is no number");
        return;
    }
    copyShareCode(*serverId);
}

void MenuBuilding::redrawPackCells() {
    if (engine::RecyclingList* list = PackList.get()) list->refreshCells();
    if (engine::RecyclingList* list = PackListEdit.get()) list->refreshCells();
}

}  // namespace frontend
