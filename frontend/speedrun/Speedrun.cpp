/*
 * Runs the speed-run event page: it loads the event, shows its leaderboard and countdowns, pays
 * out the award of an earlier event and downloads the event pack for play. The stored last event
 * id ties these together: starting a run sets it to the current event, and when a later load
 * brings a different id, the earlier event's award board is shown instead. Claiming the award
 * moves the id on to the current event, and a player absent from that board has it reset to 0.
 * Meanwhile update() redraws the timers from the loaded event and the player record's cool-down.
 */
#include "frontend/speedrun/Speedrun.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/platform/UtcClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/menu/Menu.h"
#include "level/language/LanguageControler.h"
#include "level/map/SettingsHub.h"
#include "level/settings/SettingsEvents.h"

namespace frontend {
namespace {

constexpr float kRedrawDelay = 0.1f;

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// The stored value is the moment the cool-down ends, on the same clock as the event's TimeNow;
// without a player record it is 0, so nothing is cooling.
std::int32_t storedCooldown() {
    auto player = PlayerRecord::load();
    return player ? player->LastTimeIventSpeedrun : 0;
}

// Two digits at least, the sign before them.
std::string twoDigits(std::int64_t value) {
    // For example 7 becomes "07", -5 becomes "-05" and 123 stays "123". The buffer has room for
    // the sign and the longest 64-bit number.
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", static_cast<long long>(std::llabs(value)));
    return text;
}

}  // namespace

engine::Ref<Speedrun> Speedrun::speedrun;

// Awards by place, from a pool of 200 per row. Three rows start with 600: the shares 200, 133 and
// 89 become awards of 300, 200 and 134. Zero rows skip the loop, so there is no division by zero.
std::vector<std::int32_t> Speedrun::awardsOf(std::size_t rows) {
    std::vector<std::int32_t> awards;
    const auto n = static_cast<std::int64_t>(rows);
    std::int64_t pool = 200 * n;
    for (std::int64_t place = 0; place < n; ++place) {
        // The divisor stays the full row count while the pool shrinks, which is what makes each
        // later place worth no more than the one before.
        const std::int64_t share = pool / n;
        // In single precision, rounded half to even (the default rounding mode).
        awards.push_back(static_cast<std::int32_t>(std::nearbyint(static_cast<float>(share) * 1.5f)));
        pool -= share;
    }
    return awards;
}

// Hours wrap at 24 and whole days are not shown: 90061 seconds, a day, an hour, a minute and a
// second, reads "01:01:01". A span of -65 reads "00:-01:-05".
std::string Speedrun::spanText(std::int64_t seconds) {
    // The parts truncate toward zero, so a span that has run out shows negative parts.
    return twoDigits(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

std::int32_t Speedrun::playerId() {
    auto player = PlayerRecord::load();
    return player ? player->id : 0;
}

void Speedrun::awake() {
    speedrun = this;
    // The template is set before any list is served from this object.
    setCellTemplate(item.get(), transform());
    LastTimeIventSpeedrun = storedCooldown();
    playerHandle_ = level::SettingsEvents::_UpdatePlayerDate.subscribe([this] { UpdatePlayerDate(); });
    onMessage("OpenSpeedrun", [this](const std::any&) { OpenSpeedrun(); });
    onMessage("MapLoad", [this](const std::any&) { MapLoad(); });
    onMessage("PickUPNagrada", [this](const std::any&) { PickUPNagrada(); });
}

void Speedrun::onEnable() {
    // Both lists start with no rows at each enabling; the board loaders serve them again with the
    // real count.
    if (engine::RecyclingList* list = Leaderboard.get()) serveList(*list, 0);
    if (engine::RecyclingList* list = AwardBoard.get()) serveList(*list, 0);
}

// The subscribed handler captures this object, so it must not outlive it.
void Speedrun::onDestroy() { level::SettingsEvents::_UpdatePlayerDate.unsubscribe(playerHandle_); }

void Speedrun::OpenSpeedrun() { startCoroutine(IventSpeedrunLoadDataCarutina()); }

void Speedrun::MapLoad() { startCoroutine(MapLoadCarutina()); }

void Speedrun::PickUPNagrada() { startCoroutine(AddMoney(Nagrada)); }

void Speedrun::UpdatePlayerDate() { LastTimeIventSpeedrun = storedCooldown(); }

void Speedrun::update() {
    // Zero means no current event has been loaded yet, and the timers stay untouched.
    if (startTime == 0) return;
    // The device clock only measures the time since loading; added to the event's TimeNow it gives
    // the back end's present time, so a device clock set wrong by a constant amount does no harm.
    unixTime = engine::UtcClock::nowSeconds() - startTime;
    const std::int64_t serverNow = data.TimeNow + unixTime;
    const bool cooling = serverNow < LastTimeIventSpeedrun;
    const std::int64_t left = LastTimeIventSpeedrun - serverNow;
    // The bar fills as the cool-down runs out: with a quarter of it left the fill is 0.75 and the
    // colour is 0.25 red and 0.75 green. The clamp keeps the colour channels in range when more
    // than a full cool-down remains.
    const float fill = cooling ? 1.0f - static_cast<float>(left) / static_cast<float>(kCooldownSeconds) : 1.0f;
    const float f = std::clamp(fill, 0.0f, 1.0f);
    if (engine::Image* bar = EnergyViev.get()) {
        bar->setFillAmount(fill);
        bar->color = cooling ? engine::Color(1.0f - f, f, 0.0f, 1.0f) : engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    if (engine::Text* label = TimeEnergyViev.get()) label->gameObject().setActive(cooling);
    if (engine::Text* label = TimeEnergyViev.get(); label && cooling) label->text = spanText(left);
    show(ButtonVievAdd, cooling);
    show(ButtonVievPlay, !cooling);
    // Turns negative once the event has ended, which spanText shows with minus signs.
    if (engine::Text* label = TimeViev.get()) label->text = spanText(data.TimeEnd - serverNow);
}

engine::Coroutine Speedrun::IventSpeedrunLoadDataCarutina() {
    Menu::showLoading(true);
    BackendRequest request(*this, endpoints::IventSpeedrunLoadData, {playerId()});
    co_await request;
    if (!request.replied()) co_return;  // the error page is shown
    auto event = engine::json::read<MyData>(request.reply());
    if (!event) {
        engine::Log::error("the speed-run event does not read: " + event.error());
        ErrorPage::show();
        co_return;
    }
    data = std::move(event).value();
    LastTimeIventSpeedrun = storedCooldown();
    const std::int32_t last = store().getInt(kLastEventKey);
    // A stored id other than 0 and other than this event's means the player started an earlier
    // event that is not settled yet, so its award board comes first.
    if (last != 0 && last != data.id) {
        co_await LoadIventSpeedrunNagradaCarutina();
    } else {
        // Sets update() going, and is taken right after the reply so that TimeNow and the local
        // clock start from the same moment.
        startTime = engine::UtcClock::nowSeconds();
        co_await LoadIventSpeedrunCarutina();
    }
    Menu::showLoading(false);
}

// Replaces the rows and their awards together, so Awards[i] belongs to row i and both have the
// same length. A text that does not read leaves the previous board in place.
bool Speedrun::readBoard(const std::string& json) {
    auto board = engine::json::read<SaveDataJSON>(json);
    if (!board) {
        engine::Log::error("a speed-run board does not read: " + board.error());
        return false;
    }
    IventSpeedrunDatas = std::move(board).value();
    Awards = awardsOf(IventSpeedrunDatas.IventSpeedrunData.size());
    return true;
}

engine::Coroutine Speedrun::LoadIventSpeedrunCarutina() {
    BackendRequest request(*this, endpoints::LoadIventSpeedrun, {playerId()});
    co_await request;
    if (!request.replied() || !readBoard(request.json())) co_return;
    engine::RecyclingList* list = Leaderboard.get();
    if (list) serveList(*list, static_cast<int>(Awards.size()));
    co_await engine::WaitForSeconds{kRedrawDelay};
    // The list is looked up again because it may have been destroyed during the wait.
    if (engine::RecyclingList* shown = Leaderboard.get()) shown->refillCells();
}

engine::Coroutine Speedrun::LoadIventSpeedrunNagradaCarutina() {
    // Asks for the board of the event stored as last played, not of the one just loaded into data.
    BackendRequest request(*this, endpoints::LoadIventSpeedrunNagrada, {playerId(), store().getInt(kLastEventKey)});
    co_await request;
    if (!request.replied() || !readBoard(request.json())) co_return;
    bool found = false;
    const std::int32_t own = playerId();
    for (std::size_t place = 0; place < Awards.size(); ++place) {
        // Indexing the rows by place is in range because readBoard sized Awards from them. The
        // row's position is the player's place.
        if (IventSpeedrunDatas.IventSpeedrunData[place].PlayerID != own) continue;
        Nagrada = Awards[place];
        if (engine::Text* label = NagradaViev.get()) label->text = engine::text::intText(Nagrada);
        found = true;
    }
    show(TakeReward, found);
    if (engine::RecyclingList* list = AwardBoard.get()) serveList(*list, static_cast<int>(Awards.size()));
    co_await engine::WaitForSeconds{kRedrawDelay};
    if (!found) {
        // The id must be cleared before loading again: with 0 the load takes the current event's
        // branch, whereas the old id would lead straight back here.
        store().setInt(kLastEventKey, 0);
        co_await IventSpeedrunLoadDataCarutina();
    }
    if (engine::RecyclingList* list = AwardBoard.get()) list->refillCells();
}

// Nothing is changed locally unless the back end replies, so after a failed request the stored id
// still points to the earlier event and the award can be asked for again.
engine::Coroutine Speedrun::AddMoney(std::int32_t award) {
    Menu::showLoading(true);
    BackendRequest request(*this, endpoints::AddMoneyAward, {award, playerId()});
    co_await request;
    if (request.replied()) {
        // Marks the earlier event as settled. The load below then finds the stored id equal to the
        // current event's and shows its leaderboard.
        store().setInt(kLastEventKey, data.id);
        show(TakeReward, false);
        // The reply is the updated player record. It is stored before the event is raised because
        // listeners such as UpdatePlayerDate read the stored record.
        PlayerRecord::store(request.reply());
        level::SettingsEvents::_UpdatePlayerDate.raise();
        co_await IventSpeedrunLoadDataCarutina();
    }
    Menu::showLoading(false);
}

engine::Coroutine Speedrun::MapLoadCarutina() {
    Menu::showLoading(true);
    BackendRequest request(*this, endpoints::EventPackList, {data.MapID});
    co_await request;
    if (!request.replied()) co_return;
    auto listed = engine::json::read<level::PackDataList>(request.json());
    if (!listed) {
        engine::Log::error("the event pack's list does not read: " + listed.error());
        co_return;
    }
    Saving = std::move(listed).value();
    co_await LoadMapsData();
}

engine::Coroutine Speedrun::LoadMapsData() {
    if (Saving.PackData.empty()) {
        Menu::showLoading(false);
        co_return;
    }
    // Only the first listed pack is played. It is copied, so the downloads below do not depend on
    // Saving staying unchanged while they are awaited.
    const level::PackData pack = Saving.PackData.front();
    const level::PackCacheKeys keys = level::PackCacheKeys::of(pack);
    auto maps = engine::json::read<SaveDataSlot>(pack.MapsJson);
    SavingMapData = maps ? std::move(maps).value() : SaveDataSlot{};
    // The pack entry is emptied now and written only after the loop, so an interrupted download
    // does not leave an entry that looks complete.
    store().setString(keys.Pack, "");
    const std::string language = store().getString(std::string(level::LanguageControler::kKey));
    for (const SlotSave& map : SavingMapData.slotSave) {
        // A refused record is skipped; transport failures are posted again until they come.
        BackendRequest record(*this, endpoints::EventDownloadMap,
                              {pack.Year, pack.Month, pack.PlayerID, pack.SlotPack, map.mapID});
        co_await record;
        // When this is refused, whatever was stored under the map's key earlier stays there.
        if (record.replied()) store().setString(keys.mapSave(map.mapID), record.reply());
        // Dialogues are requested in the language stored at the start of the download, and their
        // failure does not affect the map record already stored.
        BackendRequest dialogs(*this, endpoints::EventDownloadDialog,
                               {pack.Year, pack.Month, pack.PlayerID, pack.SlotPack, map.mapID, language});
        co_await dialogs;
        if (dialogs.replied()) store().setString(keys.mapDialogs(map.mapID), dialogs.reply());
    }
    store().setString(keys.Pack, engine::json::write(pack));
    // Holds the name of the pack's key, not the pack itself; the pack is found by following it.
    store().setString(level::PackCacheKeys::MapKeyTarget, keys.Pack);
    // From here on the player counts as having taken part: once another event is served, loading
    // it leads to this one's award board.
    store().setInt(kLastEventKey, data.id);
    store().setString(level::PackCacheKeys::GameMode, "Speedrun");
    store().setInt(keys.StartSlot, 0);
    // Awaited so that the new cool-down is requested and stored before the scene changes.
    co_await LastTimeIventSpeedrunUpdate();
    if (level::SettingsHub* hub = level::SettingsHub::found())
        hub->SwitchToScene("Play");
    else
        engine::Log::warning("the event pack cannot be played: the scene has no settings hub");
}

engine::Coroutine Speedrun::LastTimeIventSpeedrunUpdate() {
    BackendRequest request(*this, endpoints::LastTimeIventSpeedrunUpdate, {playerId()});
    // No update event is raised here, so this page's own cool-down field keeps its old value until
    // the record is read again.
    co_await request;
    // The new cool-down is stored quietly: the scene changes next.
    if (request.replied()) PlayerRecord::store(request.reply());
}

}  // namespace frontend
