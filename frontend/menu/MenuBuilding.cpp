/*
 * Manages the player's map packs: it lists the slots, creates, renames and empties packs,
 * publishes them and buys further slots. Most operations work on Target, the cell OpenMapPack
 * selected last, and do nothing without one. Pack data lives in the preferences under keys made
 * from the slot number, and a pack with an empty name counts as not created. Publishing is a chain
 * of coroutines, SavePackBD, PostSave and EndSave, which stops at the first failed request and
 * records the result locally only at its end.
 */
#include "frontend/menu/MenuBuilding.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuEditMap.h"
#include "frontend/menu/PackKeys.h"
#include "frontend/menu/ShareCode.h"
#include "frontend/menu/TagFilter.h"
#include "frontend/publish/PublishCheck.h"
#include "level/settings/SettingsEvents.h"

namespace frontend {
namespace {

// A new pack's map list, as first written (with blanks, unlike the lists written later).
constexpr const char* kNewPackMaps = "{ \"slotSave\": [{ \"mapID\": 1, \"mapName\": \"Map-1\" }] }";
// Has to agree with the name kNewPackMaps gives map 1, since CreatePack stores the name both in
// the list and under the map's own key.
constexpr const char* kFirstMapName = "Map-1";

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Without a readable player record the requests carry id 0.
std::int32_t playerIdOf(const std::optional<AuthenticationManager::PlayerData>& player) {
    return player ? player->id : 0;
}

std::string typed(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

engine::Ref<MenuBuilding> MenuBuilding::_MenuBuilding;

void MenuBuilding::awake() {
    _MenuBuilding = this;
    setCellTemplate(item.get(), transform());
    playerHandle_ = level::SettingsEvents::_UpdatePlayerDate.subscribe([this] { UpdatePlayerDate(); });
    // Ties a message name to a method without parameters; whatever the message carries is ignored.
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
    bind("SavePackServer", &MenuBuilding::SavePackServer);
    bind("BuySlot", &MenuBuilding::BuySlot);
}

void MenuBuilding::start() {
    SlotGeneration();
    // A list shown from the scene's start refilled when it was enabled, before it had a source.
    if (engine::RecyclingList* list = PackList.get(); list && list->gameObject().activeInHierarchy())
        list->refillCells();
}

// The subscription captures a bare `this`, so it must not outlive this object.
void MenuBuilding::onDestroy() { level::SettingsEvents::_UpdatePlayerDate.unsubscribe(playerHandle_); }

void MenuBuilding::SlotGeneration() {
    engine::RecyclingList* list = PackList.get();
    auto player = PlayerRecord::load();
    // When no player record reads, the list keeps its former source and m_BuiCount its former
    // value.
    if (!list || !player) return;
    m_BuiCount = player->MapsSlotCount;
    serveList(*list, m_BuiCount);
}

void MenuBuilding::UpdatePlayerDate() {
    engine::RecyclingList* list = PackList.get();
    // A hidden list is skipped altogether: neither its count nor its cells change here.
    if (!list || !list->gameObject().activeInHierarchy()) return;
    SlotGeneration();
    list->refillCells();
}

void MenuBuilding::UpdateMapPack() {
    engine::RecyclingList* list = PackList.get();
    // m_BuiCountSave is the count this method served last, so repeated calls with the same number
    // of slots leave the cells alone.
    if (!list || m_BuiCount == m_BuiCountSave) return;
    m_BuiCountSave = m_BuiCount;
    serveList(*list, m_BuiCount);
    list->refillCells();
}

void MenuBuilding::EditPack() {
    engine::RecyclingList* list = PackListEdit.get();
    if (!list) return;
    // The edit list shows the same slots as PackList, so it takes the count SlotGeneration read
    // and does not load the player record itself.
    serveList(*list, m_BuiCount);
    list->refillCells();
}

void MenuBuilding::OpenMapPack(MapPackSlot* cell) {
    if (!cell) return;
    // The old cell is unpainted before the new one is painted; the other way round, choosing the
    // same cell twice would leave it looking unselected.
    if (MapPackSlot* previous = Target.get()) previous->paint(false);
    cell->paint(true);
    // Set before the name is looked at, because CreatePack, reached from the creation page, takes
    // its slot from Target.
    Target = cell;
    PackKeys keys = PackKeys::of(cell->ID);
    std::string name = store().getString(keys.MapPackTargetName);
    // No name means the slot holds no pack yet, so the creation page opens with an empty field
    // instead of the pack's panel.
    if (name.empty()) {
        if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->MapPackSlotCreate.get());
        if (engine::InputField* field = PackName.get()) field->setText("");
        return;
    }
    if (engine::InputField* field = PackRename.get()) field->setText(name);
    if (engine::Text* title = mapName.get()) title->text = name;
    show(TargetMapPack, true);
    // EndSave stores the server id when a publish completes, so an id that is not empty decides
    // between the share button and the publish button.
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
    // An empty field stores nothing, since an empty name would mark the slot as having no pack.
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
    // If the default map text cannot be loaded, map 1 gets an empty record, and its cell then
    // shows the picture for a map without one.
    store().setString(first.Save, engine::resources::Resources::loadText("DefoltMap").value_or(""));

    if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->MapSelection.get());
    // Comes last, when the name, the map list and the first map are already stored, because it
    // makes this slot the open pack and has the map list generated.
    EditSlot();
}

void MenuBuilding::EditName() {
    MapPackSlot* cell = Target.get();
    std::string typedName = typed(PackRename);
    if (!cell || typedName.empty()) return;
    store().setString(PackKeys::of(cell->ID).MapPackTargetName, stripTagsExceptColour(typedName));
    // The name sits in the cells of both lists, so both are redrawn; the cell count has not
    // changed and no refill is needed.
    redrawPackCells();
}

void MenuBuilding::RemoveSlot() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    std::int32_t slot = cell->ID;
    PackKeys keys = PackKeys::of(slot);
    // The stored map list tells which map keys belong to the pack; each listed map gets its name,
    // record and dialogs emptied and its ExitEndStart set to 0.
    for (const auto& map : MenuEditMap::readMapList(store().getString(keys.MapsData)).slotSave) {
        PackMapKeys mapKeys = PackMapKeys::of(slot, map.mapID);
        store().setString(mapKeys.Name, "");
        store().setString(mapKeys.Save, "");
        store().setString(mapKeys.SaveDialogs, "");
        store().setInt(mapKeys.ExitEndStart, 0);
    }
    // The empty name is what makes OpenMapPack offer this slot for a new pack again.
    store().setString(keys.MapPackTargetName, "");
    if (engine::RecyclingList* list = PackList.get()) list->refillCells();
    CenselPackTarget();
}

void MenuBuilding::EditSlot() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    // Stored before PackGeneration runs: map cells read MapPackTarget to find their pack, so in
    // the reverse order they would be filled from the pack opened before.
    store().setInt(PackKeys::MapPackTarget, cell->ID);
    if (MenuEditMap* maps = _MenuEditMap.get()) maps->PackGeneration();
}

void MenuBuilding::MapShare() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    std::string stored = store().getString(PackKeys::of(cell->ID).BDID);
    // A pack without a server id, or with one that is not a number, is logged and copies nothing.
    std::optional<std::int32_t> serverId = engine::text::parseInt(stored);
    if (!serverId) {
        engine::Log::warning("pack slot " + std::to_string(cell->ID) + " has no share code: its server id \"" + stored +
                             "\" is no number");
        return;
    }
    copyShareCode(*serverId);
}

void MenuBuilding::SavePackServer() {
    MapPackSlot* cell = Target.get();
    if (!cell) return;
    // Slot and map list are taken as values here, so choosing another cell while the upload runs
    // does not redirect it.
    const std::int32_t slot = cell->ID;
    SaveDataSlot maps = MenuEditMap::readMapList(store().getString(PackKeys::of(slot).MapsData));
    const PublishCheck check = PublishCheck::of(store(), slot, maps);
    Menu* menu = Menu::_Menu.get();
    // Each verdict but Ready ends here without a request, so a loading panel that is already up
    // has to be taken down now.
    if (check.verdict != PublishCheck::Verdict::Ready && menu) show(menu->loading, false);
    switch (check.verdict) {
    case PublishCheck::Verdict::NoMaps:
    case PublishCheck::Verdict::NoStartOrExit: showError(check.errorText()); return;
    case PublishCheck::Verdict::NoChange:
        if (menu) show(menu->NoChangeMap, true);
        return;
    case PublishCheck::Verdict::Ready: startCoroutine(SavePackBD(slot, std::move(maps))); return;
    }
}

void MenuBuilding::showError(const std::string& text) {
    if (engine::Text* error = ErrorText.get()) error->text = text;
    if (Menu* menu = Menu::_Menu.get()) show(menu->ErrorUI, true);
}

// Sends the pack itself first, because the reply supplies the year and month that each map upload
// needs. The parameters are values, kept in the coroutine's frame while it waits for replies.
engine::Coroutine MenuBuilding::SavePackBD(std::int32_t slot, SaveDataSlot maps) {
    Menu::showLoading(true);
    auto player = PlayerRecord::load();
    PackKeys keys = PackKeys::of(slot);
    BackendRequest request(*this, endpoints::UploadPackBD,
                           {playerIdOf(player), slot, player ? player->PlayerName : std::string(),
                            store().getString(keys.MapPackTargetName), store().getString(keys.MapsData)});
    co_await request;
    if (!request.replied()) co_return;  // the error page is shown
    const std::string& version = request.reply();
    // The reply needs exactly one bar: "Y|M" splits into "Y" and "M", while "Y" and "Y|M|D" are
    // refused.
    const std::size_t bar = version.find('|');
    // The maps are stored under the year and month of this publish; a reply without both cannot key them.
    if (bar == std::string::npos || version.find('|', bar + 1) != std::string::npos) {
        engine::Log::error("the pack's publish reply \"" + version + "\" is no year and month");
        ErrorPage::show();
        co_return;
    }
    co_await PostSave(slot, maps, version.substr(0, bar), version.substr(bar + 1));
    // Reached also when PostSave or EndSave stopped early, since their co_return only resumes this
    // coroutine.
    Menu::showLoading(false);
}

// Uploads the maps one after another, each waiting for the reply to the last. The first failure
// ends the chain before EndSave, so the stored server id and the copies of the last published maps
// stay as they were.
engine::Coroutine MenuBuilding::PostSave(std::int32_t slot, SaveDataSlot maps, std::string Year, std::string Month) {
    const std::int32_t playerId = playerIdOf(PlayerRecord::load());
    for (const SlotSave& map : maps.slotSave) {
        PackMapKeys keys = PackMapKeys::of(slot, map.mapID);
        BackendRequest request(*this, endpoints::UploadMap,
                               {playerId, slot, map.mapID, store().getString(keys.Save),
                                store().getString(keys.SaveDialogs), Year, Month});
        co_await request;
        if (!request.replied()) co_return;
    }
    co_await EndSave(slot, std::move(maps));
}

engine::Coroutine MenuBuilding::EndSave(std::int32_t slot, SaveDataSlot maps) {
    BackendRequest request(*this, endpoints::UploadEnd, {playerIdOf(PlayerRecord::load()), slot});
    co_await request;
    if (!request.replied()) co_return;
    // The share code is made from this id: anything else would give a code that finds nothing.
    if (!engine::text::parseInt(request.reply())) {
        engine::Log::error("the pack's server id \"" + request.reply() + "\" is no number");
        ErrorPage::show();
        co_return;
    }
    store().setString(PackKeys::of(slot).BDID, request.reply());
    // The texts just published become the "last" copies; writing them only after the final reply
    // keeps a broken publish from passing for a finished one.
    for (const SlotSave& map : maps.slotSave) {
        PackMapKeys keys = PackMapKeys::of(slot, map.mapID);
        store().setString(keys.SaveLast, store().getString(keys.Save));
        store().setString(keys.SaveDialogsLast, store().getString(keys.SaveDialogs));
    }
    if (Menu* menu = Menu::_Menu.get()) show(menu->Published, true);
    // The selected pack is now published, so the buttons change as OpenMapPack would set them,
    // without a new selection.
    show(ButtonPublic, false);
    show(ButtonPublicShare, true);
}

void MenuBuilding::BuySlot() {
    auto player = PlayerRecord::load();
    // Money equal to the threshold is enough. This check only spares a request that would be
    // refused: AddSlot still handles a refusal by the server.
    if (!player || player->Money < kSlotPriceThreshold) {
        if (Menu* menu = Menu::_Menu.get()) show(menu->ErrorNoMoney, true);
        return;
    }
    startCoroutine(AddSlot());
}

engine::Coroutine MenuBuilding::AddSlot() {
    Menu::showLoading(true);
    BackendRequest request(*this, endpoints::AddSlotMap, {playerIdOf(PlayerRecord::load())});
    co_await request;
    // A reply equal to the endpoint's own replyName means the slot was not granted; any other
    // reply is taken as the new player record.
    if (request.replied() && request.reply() == endpoints::AddSlotMap.replyName) {
        if (Menu* menu = Menu::_Menu.get()) show(menu->ErrorNoMoney, true);
    } else if (request.replied()) {
        // Stored before the event is raised, because the listeners, the money label and the slot
        // list among them, load the record from the store again.
        PlayerRecord::store(request.reply());
        level::SettingsEvents::_UpdatePlayerDate.raise();
    }
    Menu::showLoading(false);
}

void MenuBuilding::redrawPackCells() {
    if (engine::RecyclingList* list = PackList.get()) list->refreshCells();
    if (engine::RecyclingList* list = PackListEdit.get()) list->refreshCells();
}

}  // namespace frontend
