/*
 * Runs the start-up chain as a row of short coroutines, where a step starts the next one only when
 * its own result allows it. translation() picks the entry point from reachability and the stored
 * player record; UpdateApkShek, signIn and Avtorization then lead either to the menu, to the name
 * entry or to the pack recovery. The steps pass the two sign-in ids through the preference store,
 * and the recovery writes its packs to the same store. A request that gets no reply ends the chain
 * there, except for the single map and dialogue downloads of the recovery, which go on to the next
 * one.
 */
#include "frontend/startup/AuthenticationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/Record.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameAccount.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "engine/text/Regex.h"
#include "engine/text/Utf8.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/ErrorReport.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"
#include "frontend/menu/PackKeys.h"
#include "level/language/LanguageControler.h"
#include "level/options/OptionDefaults.h"

namespace frontend::startup {
namespace {

constexpr std::size_t kNameLength = 15;
constexpr float kFirstMapRetryDelay = 0.25f;

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

// Our own resource may end in a line break; the number is what stands before it.
std::optional<std::int32_t> versionOfThisBuild() {
    std::string text = engine::resources::Resources::loadText("VersionGame").value_or("");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return engine::text::parseInt(text);
}

// An unreadable list is logged and gives nullopt, so the recovery still restores the pack's name
// and id and goes on to the next pack.
std::optional<SaveDataSlot> readMapList(const std::string& text) {
    auto list = engine::json::read<SaveDataSlot>(text);
    if (!list) {
        engine::Log::error("a restored pack's map list does not read: " + list.error());
        return std::nullopt;
    }
    return std::move(list).value();
}

}  // namespace

void AuthenticationManager::awake() {
    // The order matters: deleteAll() would also erase the version and the device id, so both are
    // written after it. Without the version written back, the comparison would find a difference
    // again at the next start and wipe the player's data once more.
    if (store().getInt(kSettingsVersionKey) != IDUpdateSettigs) {
        store().deleteAll();
        store().setInt(kSettingsVersionKey, IDUpdateSettigs);
        level::options::writeDefaults();
    }
    store().setString(kMobileIdKey, engine::Device::uniqueIdentifier());
    languageSubscription_ = level::LanguageControler::_Languag.subscribe([this] { translation(); }, this);
    if (InputFieldName) InputFieldName->onValueChanged.subscribe([this](const std::string&) { NameNormalize(); }, this);
    if (RegistrationButton) RegistrationButton->onClick.subscribe([this] { Registration(); }, this);
}

// The callbacks capture this, while the language gate is static and can outlive the object.
// Leaving one subscribed would let a later language change call into a destroyed controller.
void AuthenticationManager::onDestroy() {
    level::LanguageControler::_Languag.unsubscribe(languageSubscription_);
    if (InputFieldName) InputFieldName->onValueChanged.unsubscribeOwner(this);
    if (RegistrationButton) RegistrationButton->onClick.unsubscribeOwner(this);
}

void AuthenticationManager::show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

void AuthenticationManager::translation() {
    show(UIloading, true);
    if (engine::Device::internetReachable()) {
        startCoroutine(UpdateApkShek());
    } else if (!PlayerRecord::isStored()) {
        show(UIInternetError, true);
    } else {
        loadMenu();
    }
}

void AuthenticationManager::loadMenu() { menuLoad_ = runtime().scenes().loadSceneAsync("Menu"); }

std::string AuthenticationManager::normalizedName(std::string_view name) {
    static const std::optional<engine::text::Regex> notAllowed = engine::text::Regex::compile("[^\\w\\s]");
    // Characters are removed before the cut, so they use up none of the 15 places: "Jo-hn!"
    // becomes "John", and 16 characters with one dash among them keep all the other 15.
    std::string kept = notAllowed->replaceAll(name, "");
    return std::string(engine::text::firstCodePoints(kept, kNameLength));
}

void AuthenticationManager::NameNormalize() {
    if (!InputFieldName) return;
    std::string normalized = normalizedName(InputFieldName->text());
    // Writing without notification keeps this handler from triggering itself, and text that
    // already obeys the rule is not written at all.
    if (normalized != InputFieldName->text()) InputFieldName->setTextWithoutNotify(normalized);
}

void AuthenticationManager::Registration() {
    if (!InputFieldName || InputFieldName->text().empty()) return;
    show(UIloading, true);
    // The coroutine takes the name by value, so edits to the field during the request do not
    // change what is sent.
    startCoroutine(registration(InputFieldName->text()));
}

engine::Coroutine AuthenticationManager::UpdateApkShek() {
    BackendRequest request(*this, endpoints::UpdateApkShek, {engine::Device::uniqueIdentifier()});
    co_await request;
    if (!request.replied()) co_return;
    std::optional<std::int32_t> ours = versionOfThisBuild();
    std::optional<std::int32_t> newest = engine::text::parseInt(request.reply());
    if (!ours || !newest) {
        engine::Log::warning("the version check ends: a version is no decimal int");
        co_return;
    }
    // Only a strictly older build is stopped: 12 against 13 shows the update panel, while 13
    // against 13, or a build ahead of the server, goes on.
    if (*ours < *newest) {
        show(UpdateApkUI, true);
    } else if (PlayerRecord::isStored()) {
        loadMenu();
    } else {
        signIn();
    }
}

void AuthenticationManager::signIn() {
    engine::GameAccount::activate();
    // Authorisation starts whether or not the platform sign-in succeeds. After a failure the
    // account id key keeps what it held, and the device id is still sent.
    engine::GameAccount::authenticate([this](bool success) {
        if (success) store().setString(kGoogleIdKey, engine::GameAccount::localUserId());
        store().setString(kMobileIdKey, engine::Device::uniqueIdentifier());
        startCoroutine(Avtorization());
    });
}

engine::Coroutine AuthenticationManager::Avtorization() {
    BackendRequest request(*this, endpoints::Avtorization,
                           {store().getString(kGoogleIdKey), store().getString(kMobileIdKey)});
    co_await request;
    show(UIloading, false);
    if (!request.replied()) co_return;
    // The back end answers with the action's own name when it has no player for these ids; any
    // other reply is taken as the player record.
    if (request.reply() == endpoints::Avtorization.replyName) {
        show(UIRegistration, true);
        co_return;
    }
    // This test has to come before the record is stored, because storing it is what marks the
    // device as known. Done the other way round, a first sign-in would go straight to the menu and
    // skip the recovery.
    if (PlayerRecord::isStored()) {
        PlayerRecord::store(request.reply());
        loadMenu();
        co_return;
    }
    engine::Log::info("RecoveryStart");
    PlayerRecord::store(request.reply());
    show(UIloading, true);
    co_await MapsRecoveryID();
}

engine::Coroutine AuthenticationManager::registration(std::string name) {
    BackendRequest request(*this, endpoints::Registration,
                           {store().getString(kGoogleIdKey), store().getString(kMobileIdKey), name});
    co_await request;
    show(UIloading, false);
    if (!request.replied() || request.reply() != "ok") co_return;
    show(UIRegistration, false);
    // Registration only answers "ok", so authorisation runs again to fetch the new player's
    // record.
    co_await Avtorization();
}

engine::Coroutine AuthenticationManager::MapsRecoveryID() {
    if (UIDowenloadMapsRecovery) UIDowenloadMapsRecovery->gameObject().setActive(true);
    std::optional<PlayerData> record = PlayerRecord::load();
    if (!record) co_return;
    BackendRequest request(*this, endpoints::MapsRecoveryID, {record->id});
    co_await request;
    if (!request.replied()) co_return;
    auto packs = engine::json::read<SaveDataJSON>(request.json());
    if (!packs) {
        engine::Log::error("the list of published packs does not read: " + packs.error());
        co_return;
    }
    Saving = std::move(packs).value();
    // All maps are counted before the first download, so the progress bar has a fixed total. Packs
    // of 3 and 5 maps give 8, and the bar stands at 0.25 after the second map. A list that does
    // not read adds nothing here and restores nothing below, so the division is reached only with
    // a total above zero.
    for (const PackData& pack : Saving.PackData)
        if (auto maps = readMapList(pack.MapsJson)) MapsCount += static_cast<float>(maps->slotSave.size());

    // Both loops hold references into Saving and SavingMapData across the waits, so neither member
    // may be replaced while they run.
    for (const PackData& pack : Saving.PackData) {
        std::int32_t slot = pack.SlotPack;
        PackKeys keys = PackKeys::of(slot);
        store().setString(keys.MapsData, pack.MapsJson);
        store().setString(keys.MapPackTargetName, pack.NamePack);
        store().setString(keys.BDID, engine::text::intText(pack.id));
        // Clearing first keeps the previous pack's maps from being restored into this slot when
        // the list does not read.
        SavingMapData.slotSave.clear();
        if (auto maps = readMapList(pack.MapsJson)) SavingMapData = std::move(*maps);
        for (const SlotSave& map : SavingMapData.slotSave) {
            store().setString(PackMapKeys::of(slot, map.mapID).Name, map.mapName);
            co_await LoadMapsData(pack.Year, pack.Month, record->id, slot, map.mapID);
            // Counts maps that were given up too, so the bar still fills to the end.
            MapsCountDowenload += 1;
            co_await engine::WaitForSeconds{0.01f};
            if (UIDowenloadMapsRecovery) UIDowenloadMapsRecovery->setFillAmount(MapsCountDowenload / MapsCount);
        }
    }
    loadMenu();
}

engine::Coroutine AuthenticationManager::LoadMapsData(std::int32_t Year, std::string Month, std::int32_t PlayerID,
                                                      std::int32_t SlotPack, std::int32_t MapID) {
    const std::vector<FormValue> form{Year, Month, PlayerID, SlotPack, MapID};
    PackMapKeys keys = PackMapKeys::of(SlotPack, MapID);
    // A map that cannot be fetched is tried again, waiting longer each time, and reported when it stays
    // unreachable, so the recovery neither ends with a map still on its way nor drops one without a word.
    float delay = kFirstMapRetryDelay;
    for (int attempt = 1;; ++attempt) {
        BackendRequest map(*this, endpoints::RecoveryDownloadMap, form);
        co_await map;
        if (map.replied()) {
            store().setString(keys.Save, map.reply());
            store().setString(keys.SaveLast, map.reply());
            store().setInt(keys.ExitEndStart, 1);
        }
        // Only a transport failure is worth another try; a reply or a refusal ends the loop. With
        // five attempts the waits are 0.25, 0.5, 1 and 2 seconds, and the fifth failure is
        // reported without a further wait.
        if (map.outcome() != BackendOutcome::TransportFailure) break;
        if (attempt == kMapDownloadAttempts) {
            engine::Log::error("a restored map could not be fetched: " + keys.Save);
            co_await VLUtilitu::POSTWebhook(ErrorReport::text("DownloadMap", map.error()));
            break;
        }
        co_await engine::WaitForSecondsRealtime{delay};
        delay *= 2;
    }
    // Asked for once, even when the map itself was given up; without a reply the dialogue keys
    // stay untouched.
    BackendRequest dialog(*this, endpoints::RecoveryDownloadDialog, form);
    co_await dialog;
    if (dialog.replied()) {
        store().setString(keys.SaveDialogs, dialog.reply());
        store().setString(keys.SaveDialogsLast, dialog.reply());
    }
}

}  // namespace frontend::startup
