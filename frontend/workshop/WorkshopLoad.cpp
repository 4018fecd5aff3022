/*
 * Loads pages of published packs into cells and prepares a chosen pack for play. A page request
 * replaces the cells with clones of a template, and an opened cell calls back into OpenSlot. That
 * either uses the pack already in the preference store or downloads its maps and dialogues one by
 * one, then shows the play page with a preview of the first map. WorkshopPlay must follow
 * OpenSlot, since it finds the pack through the target key stored there. Page loads may overlap,
 * and a counter lets only the newest fill the page.
 */
#include "frontend/workshop/WorkshopLoad.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/ShareCode.h"
#include "frontend/menu/TagFilter.h"
#include "frontend/workshop/MapWorkshopSlot.h"
#include "level/language/LanguageControler.h"
#include "level/map/SettingsHub.h"

namespace frontend {
namespace {

constexpr const char* kTitleRule = "\r\n---------------\r\n";  // under the heading "Name"
// The heading has an entry of its own in the language tables: a pack's name is not a person's name in every
// language. A table without it shows the English heading.
constexpr const char* kHeadingKey = "Pack name";

std::string nameHeading() {
    const std::string* heading = level::LanguageControler::translationOf(kHeadingKey);
    return heading ? *heading : std::string("Name");
}

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// An unreadable list is logged and becomes an empty one, so callers need no failure branch.
WorkshopLoad::SaveDataSlot readMapList(const std::string& text) {
    auto list = engine::json::read<WorkshopLoad::SaveDataSlot>(text);
    if (list) return list.value();
    engine::Log::error("a published pack's map list does not read: " + list.error());
    return {};
}

}  // namespace

engine::Ref<WorkshopLoad> WorkshopLoad::APIworkshopLoad;

void WorkshopLoad::awake() {
    APIworkshopLoad = this;
    auto bind = [this](const char* name, void (WorkshopLoad::*operation)()) {
        onMessage(name, [this, operation](const std::any&) { (this->*operation)(); });
    };
    bind("LoadWorkshopMap", &WorkshopLoad::LoadWorkshopMap);
    bind("Next", &WorkshopLoad::Next);
    bind("Back", &WorkshopLoad::Back);
    bind("WorkshopPlay", &WorkshopLoad::WorkshopPlay);
    bind("MapShare", &WorkshopLoad::MapShare);
}

void WorkshopLoad::LoadWorkshopMap() { startCoroutine(workshopLoad(List, countLoad, "")); }

void WorkshopLoad::Next() {
    List += countLoad;
    LoadWorkshopMap();
}

void WorkshopLoad::Back() {
    // Stops at the first pack: with 10 to a page, an offset of 20 goes to 10, and one of 5 goes to
    // 0 instead of -5.
    List = std::max(0, List - countLoad);
    LoadWorkshopMap();
}

void WorkshopLoad::workshopLoadShat(const std::string& id) { startCoroutine(workshopLoad(0, 0, id)); }

// The list is emptied along with the objects, so the next load starts with no references to
// destroyed cells.
void WorkshopLoad::clearCells() {
    for (const auto& made : Slots)
        if (engine::GameObject* cell = made.get()) runtime().destroy(cell);
    Slots.clear();
}

engine::Coroutine WorkshopLoad::workshopLoad(std::int32_t offset, std::int32_t size, std::string MapID) {
    // Each load remembers its own number. After the wait, a different value in pageLoads_ means
    // that a newer load has taken over the page, and this one must leave cells, buttons and
    // loading screen alone.
    const std::int32_t load = ++pageLoads_;
    Menu::showLoading(true);
    show(NextBytton, false);
    show(BackBytton, false);
    show(MapNotFound, false);
    clearCells();
    engine::Log::info("workshop: packs from " + engine::text::intText(offset) + ", " + engine::text::intText(size + 1) +
                      " asked for");
    // One pack more than the page holds is requested, to learn whether a next page exists. With a
    // size of 10, a reply of 11 packs shows the Next button and 10 cells; a reply of 10 hides the
    // button.
    BackendRequest request(*this, endpoints::WorkshopList, {offset, size + 1, MapID});
    co_await request;
    // A later load cleared the cells when it started and fills them with its own reply.
    if (load != pageLoads_) co_return;
    if (request.outcome() == BackendOutcome::TransportFailure) co_return;  // the error page is shown
    if (request.outcome() == BackendOutcome::Refused) {
        show(MapNotFound, true);
        Menu::showLoading(false);
        co_return;
    }
    auto listed = engine::json::read<SaveDataJSON>(request.json());
    if (!listed) {
        engine::Log::error("the workshop list does not read: " + listed.error());
        ErrorPage::show();
        co_return;
    }
    Menu* menu = Menu::_Menu.get();
    // The page is opened only once the list has been read, and only if it is not already active.
    if (menu && menu->Workshop && !menu->Workshop->activeSelf()) menu->OpenUI(menu->Workshop.get());
    Saving = std::move(listed).value();
    const auto count = static_cast<std::int32_t>(Saving.PackData.size());
    show(NextBytton, count > size);
    show(BackBytton, offset > 0);
    engine::Transform* parent = Contener.get();
    engine::GameObject* cellTemplate = MapWorkshopSlot.get();
    // The extra pack gets no cell. The count > 1 part serves the lookup by id, which passes a size
    // of 0: its single pack would otherwise be cut off as the extra one.
    for (std::int32_t i = 0; parent && cellTemplate && i < count && !(count > 1 && i >= size); ++i) {
        engine::GameObject* cell = engine::resources::ObjectCloner::clone(*cellTemplate, parent);
        if (!cell) break;
        cell->setActive(true);
        Slots.emplace_back(cell);
        // The type needs its namespace here because the class has a member of the same name, the
        // cell template used above.
        if (auto* slot = cell->getComponent<frontend::MapWorkshopSlot>()) slot->AktivData(Saving.PackData[i]);
    }
    Menu::showLoading(false);
}

void WorkshopLoad::OpenSlot(frontend::MapWorkshopSlot* cell) {
    if (!cell) return;
    TargetSlot = cell;
    const PackData& pack = cell->Data;
    const level::PackCacheKeys keys = level::PackCacheKeys::of(pack);
    // Stored before the cache is checked, so WorkshopPlay finds the pack by this key on either
    // path.
    store().setString(level::PackCacheKeys::MapKeyTarget, keys.Pack);
    if (engine::Text* title = Name.get())
        title->text = nameHeading() + kTitleRule + stripTagsExceptColour(pack.NamePack);
    SavingMapData = readMapList(pack.MapsJson);

    const std::string cachedText = store().getString(keys.Pack);
    auto cached = engine::json::read<PackData>(cachedText);
    // The pack record stands for a complete download, and its Time tells which publication was
    // downloaded. A pack published again carries another Time, so it is fetched anew although
    // older maps are still stored.
    if (!cachedText.empty() && cached && cached.value().Time == pack.Time) {
        showFirstMap(keys);
        openPlayPage();
        return;
    }
    Menu::showLoading(true);
    startCoroutine(LoadMapsData(pack));
}

engine::Coroutine WorkshopLoad::LoadMapsData(PackData pack) {
    const level::PackCacheKeys keys = level::PackCacheKeys::of(pack);
    // The list is copied because opening another cell replaces SavingMapData while this coroutine
    // waits. The pack is taken by value for a like reason: its cell may be destroyed by a page
    // change.
    const SaveDataSlot maps = SavingMapData;
    const std::string language = store().getString(std::string(level::LanguageControler::kKey));
    for (const SlotSave& map : maps.slotSave) {
        BackendRequest record(*this, endpoints::WorkshopDownloadMap,
                              {pack.Year, pack.Month, pack.PlayerID, pack.SlotPack, map.mapID});
        co_await record;
        if (!record.replied()) co_return;  // the error page is shown; the pack record stays unwritten
        store().setString(keys.mapSave(map.mapID), record.reply());

        BackendRequest dialogs(*this, endpoints::WorkshopDownloadDialog,
                               {pack.Year, pack.Month, pack.PlayerID, pack.SlotPack, map.mapID, language});
        co_await dialogs;
        if (!dialogs.replied()) co_return;
        store().setString(keys.mapDialogs(map.mapID), dialogs.reply());
    }
    // The outcome is not examined, so the pack opens even if the count could not be sent.
    BackendRequest played(*this, endpoints::AddPlayCount, {pack.id});
    co_await played;
    Menu::showLoading(false);
    openPlayPage();
    // Written only after every map and its dialogues are stored, since OpenSlot takes this record
    // as proof that nothing is missing. Written before the loop, it would make an interrupted
    // download look finished.
    store().setString(keys.Pack, engine::json::write(pack));
    showFirstMap(keys);
}

void WorkshopLoad::showFirstMap(const level::PackCacheKeys& keys) {
    // A pack without maps has no first entry to read, so the preview is left as it is.
    if (SavingMapData.slotSave.empty()) return;
    PrevievMap(store().getString(keys.mapSave(SavingMapData.slotSave.front().mapID)));
}

void WorkshopLoad::openPlayPage() {
    if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->WorkshopPlayMap.get());
}

void WorkshopLoad::WorkshopPlay() {
    // The mode and the start slot are set before the switch, so both are in the store when the
    // scene "Play" loads.
    store().setString(level::PackCacheKeys::GameMode, "Workshop");
    store().setInt(level::PackCacheKeys::of(store().getString(level::PackCacheKeys::MapKeyTarget)).StartSlot, 0);
    if (level::SettingsHub* hub = level::SettingsHub::found())
        hub->SwitchToScene("Play");
    else
        engine::Log::warning("the pack cannot be played: the scene has no settings hub");
}

void WorkshopLoad::MapShare() {
    frontend::MapWorkshopSlot* cell = TargetSlot.get();
    if (!cell) return;
    copyShareCode(cell->Data.id);
}

void WorkshopLoad::PrevievMap(const std::string& record) {
    if (record.empty()) return;
    if (MapPreview* preview = MapPreview::mapPreview.get()) preview->LoadPreview(record);
}

}  // namespace frontend
