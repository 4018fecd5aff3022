/*
 * Picks a map record from the preference store, builds the level out of it and decides what
 * reaching the end does. awake() chooses the texts; start() then reaches Load() either directly or
 * at the end of the DownloadFiles() coroutine, so the level may appear many frames later. During
 * the build ObjDataSaves maps mechanism ids to objects and linkSources_ collects the objects that
 * hold links, so links can be checked once everything exists. The map being played is kept in the
 * stored "StartSlot" of the pack, which carries it over a scene change: finishing a workshop map
 * raises it and loads the scene again.
 */
#include "play/level/PlayMapBuild.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/http/HttpClient.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VoiceRecording.h"
#include "level/atmosphere/FogUtility.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/RecordFields.h"
#include "level/map/SectorRecord.h"
#include "level/mechanisms/TriggerScale.h"
#include "level/props/PropsInfo.h"
#include "level/time/RunTimeText.h"
#include "play/dialog/DialogPlayMod.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/PlayedPack.h"
#include "play/settings/Settings.h"

namespace play {

namespace {

using Kind = level::PropsID::OPTIONS;

constexpr const char* kTemplateFolder = "Finishrecources/";
constexpr float kDefaultFogDensity = 0.01f;
constexpr float kKillBoxMargin = 10.0f;

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Null means the object stays in the scene but takes no part in the mechanism wiring; callers test
// for it and go on to the next prop.
level::ObjDataSave* dataOf(engine::GameObject& object) {
    auto* data = object.getComponent<level::ObjDataSave>();
    if (!data) engine::Log::error("\"" + object.name() + "\" has no ObjDataSave; its mechanism data is left out");
    return data;
}

void switchScene(const std::string& scene) {
    if (Settings* hub = Settings::settings.get())
        hub->SwitchToScene(scene);
    else
        engine::Log::error("No settings hub to switch to scene \"" + scene + "\"");
}

void movePose(engine::GameObject& object, engine::Vector3 position, engine::Quaternion rotation) {
    object.transform().setPositionAndRotation(position, rotation);
}

}  // namespace

engine::Ref<PlayMapBuild> PlayMapBuild::playMapBuild;
PlayMapBuild::EventSignature PlayMapBuild::eventSignature;

void PlayMapBuild::awake() {
    level::FogUtility::FogLerp(SkyBox, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, kDefaultFogDensity, 0.0f);
    playMapBuild = this;
    // The lookup reads playMapBuild each time it is called, so it follows a loader that wakes
    // later and yields null once the current one is destroyed.
    findWith([]() -> PlayLinkTargets* { return playMapBuild.get(); });
    // Number texts are culture-free in this engine, so there is no culture to set here.
    Saving = {};
    Props = level::loadPropsInfo();
    // The lambda reads Data when it runs, so it can be installed before chooseRecords() has filled
    // Data.
    PlayedPack::install(*this, [this] { return PlayedPack{Data.id, Data.Time}; });
    chooseRecords();
    if (!SaveLevelDialog.empty()) {
        auto status = engine::json::readOver(SaveLevelDialog, SavingDialogs);
        if (!status) engine::Log::error("The dialogue record does not read (" + status.error() + "); it is not loaded");
    }
}

void PlayMapBuild::chooseRecords() {
    mode_ = store().getString("GameMode");
    if (mode_ == "Speedrun" || mode_ == "Workshop") {
        packKey_ = store().getString("MapKeyTarget");
        std::optional<CachedPack> pack = readCachedPack(store(), packKey_);
        // Leaving early keeps SaveLevel empty and chosen_ false, which start() answers with a
        // return to the menu.
        if (!pack) return;
        Data = std::move(pack->Data);
        SavingMapData = std::move(pack->SavingMapData);
        const std::int32_t slot = store().getInt(packKey_ + "|StartSlot");
        // With three maps, slots 0 to 2 pass; an empty map list refuses every slot.
        if (slot < 0 || static_cast<std::size_t>(slot) >= SavingMapData.slotSave.size()) {
            engine::Log::error("The start slot " + engine::text::intText(slot) + " is beyond the " +
                               std::to_string(SavingMapData.slotSave.size()) + " maps of the pack \"" + packKey_ +
                               "\"");
            return;
        }
        // The slot is only a position in the list; the texts are stored by map id. For pack key
        // "P" and mapID 7 the keys are "P|7Save" and "P|7SaveDialogs".
        const std::string map = engine::text::intText(SavingMapData.slotSave[static_cast<std::size_t>(slot)].mapID);
        SaveLevel = store().getString(packKey_ + "|" + map + "Save");
        SaveLevelDialog = store().getString(packKey_ + "|" + map + "SaveDialogs");
        chosen_ = true;
    } else if (mode_ == "Building") {
        const level::MapKeys keys = level::MapKeys::current(store());
        SaveLevel = store().getString(keys.Save);
        SaveLevelDialog = store().getString(keys.SaveDialogs);
        chosen_ = true;
    }
}

void PlayMapBuild::start() {
    // Every line gets a slot in Clips and Urls, voiced or not, so index i means the same line in
    // all three lists. AudioALLCount counts only the voiced ones and is the target that
    // DownloadFiles() works towards.
    for (const level::DialogJsonData& line : SavingDialogs.DialogPackData) {
        if (line.AudioDownliad) ++AudioALLCount;
        Clips.emplace_back();
        Urls.emplace_back();
    }
    // Only the pack modes turn back here. Under any other mode without a record, Load() runs on an
    // empty SaveLevel and still raises its events.
    if (!chosen_ && (mode_ == "Speedrun" || mode_ == "Workshop")) {
        engine::Log::error("No map of the pack could be chosen; back to the menu");
        switchScene("Menu");
        return;
    }
    if (AudioALLCount > 0 && store().getInt(options::DownloadAudioDialog) != 0)
        startCoroutine(DownloadFiles());
    else
        Load();
}

void PlayMapBuild::update() {
    if (mode_ != "Speedrun") return;
    timer += engine::Time::deltaTime();
    if (TimeViev) TimeViev->text = timerText(timer);
}

void PlayMapBuild::onDestroy() {
    // A loader that woke later may already have taken the reference over; clearing it then would
    // hide the live one.
    if (playMapBuild.get() == this) playMapBuild = nullptr;
}

void PlayMapBuild::Load() {
    if (postEffect) postEffect->StartVenetca();
    show(DowenloadPanel, false);
    // An empty or unreadable text leaves Saving without records: both build loops do nothing,
    // while the events and the merge below still run.
    if (!SaveLevel.empty()) {
        auto parsed = level::readMapRecord(SaveLevel);
        if (parsed)
            Saving = std::move(parsed).value();
        else
            engine::Log::error("The map record does not read (" + parsed.error() + "); nothing of it is built");
    }
    sectorsLoaded_ = 0;
    objectsLoaded_ = 0;
    for (const level::SaveDataWalls& sector : Saving.SaveDataWall) LoadSector(sector);
    for (const level::SaveDataObject& record : Saving.SaveDataObject) LoadObject(record);
    // The corners start inverted at +100000 and -100000, so the first sector origin sets both.
    // Only origins count, not faces or objects: origins at x 0 and 40 give a box from -10 to 50,
    // and a point at exactly -10 is still inside.
    const engine::Vector3 margin{kKillBoxMargin, kKillBoxMargin, kKillBoxMargin};
    LevelKillMin -= margin;
    LevelKillMax += margin;
    // A link may name a mechanism that comes later in the record, so it can be checked only after
    // both loops.
    reportDeadLinks();
    mapGenerationFinish.raise();
    eventSignature.raise();
    if (combining) combining->combine();
    if (mode_ == "Speedrun") {
        // update() has been counting since the scene started, voice downloads included; the run is
        // timed from the finished level.
        timer = 0.0f;
        if (TimeViev) TimeViev->gameObject().setActive(true);
    }
}

engine::GameObject* PlayMapBuild::create(const level::PropsID& prop, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* made =
        engine::resources::Templates::instantiate(kTemplateFolder + prop.Name, position, rotation, parent);
    if (made) made->setName(prop.Name);
    return made;
}

// Order matters in the list: a face record holds only an offset from its sector, so it is placed
// from the last origin read before it. Faces ahead of any sector record are placed from world
// zero.
void PlayMapBuild::LoadSector(const level::SaveDataWalls& sector) {
    const std::size_t sectorIndex = sectorsLoaded_++;
    engine::Vector3 origin = engine::Vector3::zero();
    for (std::size_t k = 0; k < sector.W.size(); ++k) {
        level::RecordFields fields(sector.W[k],
                                   "sector " + std::to_string(sectorIndex) + ", record " + std::to_string(k));
        auto id = fields.integer(0);
        if (!id) continue;
        // Id 0 marks a sector record; any other value is looked up as a prop id.
        if (*id == 0) {
            auto position = level::readSectorOrigin(fields);
            if (!position) continue;
            origin = *position;
            LevelKillMax = engine::Vector3::max(LevelKillMax, origin);
            LevelKillMin = engine::Vector3::min(LevelKillMin, origin);
            continue;
        }
        // One id may match several props, so the kind filter picks those that are faces, and the
        // record is read anew for each.
        for (const level::PropsID* prop : Props.findById(*id)) {
            if (prop->opt != Kind::Wall && prop->opt != Kind::WallAktiv) continue;
            auto face = level::readFaceRecord(fields, *prop);
            if (!face) continue;
            // The offset is subtracted: origin x 20 with offset x 5 puts the face at x 15.
            const engine::Vector3 position = origin - face->offset;
            const engine::Quaternion rotation = engine::Quaternion::euler(face->euler);
            if (prop->opt == Kind::Wall) {
                // The start room already stands in the scene, so it is moved rather than created,
                // and the record's shown flag is not consulted for it.
                if (prop->Name == "_DoorStart") {
                    if (StartRoom) movePose(*StartRoom, position, rotation);
                } else if (face->shown) {
                    create(*prop, position, rotation, combineRoot.get());
                }
                continue;
            }
            // The exit room is also a scene object. Registering its existing ObjDataSave under the
            // record's id lets links reach it like any built mechanism.
            if (prop->Name == "_DoorExit") {
                if (!exit) continue;
                ObjDataSaves.store(face->ID_Mexanizm, *exit);
                exit->ID_Mexanizm = face->ID_Mexanizm;
                movePose(exit->gameObject(), position, rotation);
                continue;
            }
            const bool panel = prop->Name == "SecretPanel";
            // Flip panels move after the build, so they stay out of the merged meshes.
            engine::GameObject* made = create(*prop, position, rotation, panel ? nullptr : combineRoot.get());
            level::ObjDataSave* data = made ? dataOf(*made) : nullptr;
            // Without the data the wall still stands, but it is not entered in ObjDataSaves.
            if (!data) continue;
            data->ID_Mexanizm = face->ID_Mexanizm;
            if (panel) data->SecretPanel = face->SecretPanel;
            ObjDataSaves.store(face->ID_Mexanizm, *data);
        }
    }
}

void PlayMapBuild::LoadObject(const level::SaveDataObject& record) {
    // The counter rises even for records that are then dropped, so the number in a log message is
    // the record's position in the list.
    level::RecordFields fields(record, "object " + std::to_string(objectsLoaded_++));
    auto id = fields.integer(0);
    if (!id) return;
    for (const level::PropsID* prop : Props.findById(*id)) {
        if (!level::isFreeObjectKind(prop->opt)) continue;
        auto object = level::readObjectRecord(fields, *prop);
        if (!object) continue;
        // The start point builds nothing. Only its yaw is passed on, so pitch or roll in the
        // record cannot tilt the player.
        if (prop->opt == Kind::DefoltMex && prop->Name == "StartPoint") {
            placePlayer(object->position, object->euler.y);
            continue;
        }
        engine::GameObject* made =
            create(*prop, object->position, engine::Quaternion::euler(object->euler), combineRoot.get());
        // Plain props end here, before dataOf(), which would log an error for each one that has no
        // ObjDataSave.
        if (!made || prop->opt == Kind::DefoltMex) continue;
        level::ObjDataSave* data = dataOf(*made);
        if (!data) continue;
        data->ID_Mexanizm = object->ID_Mexanizm;
        // These objects are link targets only: they are registered by id and skip linkSources_
        // below.
        if (prop->opt == Kind::MehAktiv) {
            ObjDataSaves.store(object->ID_Mexanizm, *data);
            data->takeZoneFields(*object, prop->Name);
            if (auto* dialog = made->getComponent<DialogPlayMod>()) {
                dialog->Dialogs = data->Dialogs;
                // One empty clip per line keeps AudioClipDialogs parallel to Dialogs.
                dialog->AudioClipDialogs.assign(dialog->Dialogs.size(), nullptr);
            }
            continue;
        }
        // Everything that gets this far gives out links. A Logic object also receives them, so it
        // is the one kind here that is registered by id as well.
        if (prop->opt == Kind::Logic) ObjDataSaves.store(object->ID_Mexanizm, *data);
        // The record was read for this prop alone, so its links can be moved out; object->A must
        // not be used after this.
        data->A = std::move(object->A);
        if (prop->opt == Kind::Button) {
            data->TimeDeaktiv = object->TimeDeaktiv;
            auto* scale = prop->Name == "Trigger" ? made->getComponent<level::TriggerScale>() : nullptr;
            if (scale) scale->StretchTo(object->triggerEnd);
        }
        linkSources_.push_back(data);
        // Called last, when the id, the links and the button fields are already in data.
        data->SpawnGeneration();
    }
}

void PlayMapBuild::reportDeadLinks() const {
    for (const engine::Ref<level::ObjDataSave>& source : linkSources_) {
        if (!source) continue;
        for (const level::SaveDataLayer& link : source->A.B) {
            if (ObjDataSaves.at(link.ID)) continue;
            engine::Log::error("\"" + source->gameObject().name() + "\" links to mechanism " +
                               engine::text::intText(link.ID) + ", which the map does not hold; the link is skipped");
        }
    }
}

void PlayMapBuild::placePlayer(engine::Vector3 point, float yawDegrees) {
    if (!Player) {
        engine::Log::warning("The scene has no player to place on the start point");
        return;
    }
    // The player is set 2 units from the point along its own up direction, taken before the new
    // rotation applies. With up (0, 1, 0), a point at y 3 gives y 5. beginPlay() follows once the
    // pose is set.
    Player->placeAt(point + 2.0f * Player->up(), engine::Quaternion::euler(0.0f, yawDegrees, 0.0f));
    Player->beginPlay();
}

bool PlayMapBuild::KillMapBack(engine::Vector3 p) const {
    return p.y < LevelKillMin.y || p.x < LevelKillMin.x || p.z < LevelKillMin.z || p.y > LevelKillMax.y ||
           p.x > LevelKillMax.x || p.z > LevelKillMax.z;
}

std::string PlayMapBuild::timerText(float seconds) { return level::runTimeText(seconds); }

void PlayMapBuild::Finish() {
    if (finished_) return;
    if (mode_ == "Workshop") {
        finishWorkshop();
    } else if (mode_ == "Speedrun") {
        finishSpeedrun();
    } else if (mode_ == "Building") {
        finished_ = true;
        switchScene("Building");
    }
}

void PlayMapBuild::finishWorkshop() {
    // Set before the slot is written: a second Finish() in the same level load would raise the
    // slot again and skip a map.
    finished_ = true;
    const std::string slotKey = packKey_ + "|StartSlot";
    const std::int32_t slot = store().getInt(slotKey);
    // The sum is made in 64 bits so that it cannot overflow for the largest stored slot. With
    // three maps, slot 1 gives 2 < 3, so 2 is stored and "Play" loads again; slot 2 gives 3 < 3,
    // which is false, and the finish screen follows.
    if (static_cast<std::int64_t>(slot) + 1 < static_cast<std::int64_t>(SavingMapData.slotSave.size())) {
        store().setInt(slotKey, slot + 1);
        switchScene("Play");
        return;
    }
    Settings* hub = Settings::settings.get();
    if (!hub) return;
    show(hub->FinishUI, true);
    // The marker joins pack id and Time, such as "12|5", so the same id with another Time has a
    // marker of its own. The like prompt shows only while the number stored there is 0.
    const std::string marker = engine::text::intText(Data.id) + "|" + engine::text::intText(Data.Time);
    if (store().getInt(marker) == 0) show(hub->FinishLike, true);
}

void PlayMapBuild::finishSpeedrun() {
    const std::int32_t slot = store().getInt(packKey_ + "|StartSlot");
    if (static_cast<std::int64_t>(slot) + 1 < static_cast<std::int64_t>(SavingMapData.slotSave.size())) return;
    finished_ = true;
    if (Settings* hub = Settings::settings.get()) {
        show(hub->FinishUI, true);
        if (hub->FinishTimerSpeedrun) {
            hub->FinishTimerSpeedrun->gameObject().setActive(true);
            hub->FinishTimerSpeedrun->text = timerText(timer);
        }
        show(hub->restartFinish, false);
    }
    if (TimeViev) TimeViev->gameObject().setActive(false);
    startCoroutine(IventSpeedrunSendTimeCarutina());
}

engine::Coroutine PlayMapBuild::IventSpeedrunSendTimeCarutina() {
    const std::optional<frontend::AuthenticationManager::PlayerData> player = frontend::PlayerRecord::load();
    if (!player) {
        engine::Log::error("IventSpeedrunSendTime: no player record is stored; the time is not sent");
        co_return;
    }
    // Copied before the wait, because update() keeps adding to timer while the request is under
    // way.
    const float time = timer;
    engine::Log::info(engine::text::floatText(time));
    frontend::BackendRequest request(*this, frontend::endpoints::IventSpeedrunSendTime,
                                     {player->id, player->PlayerName, time});
    co_await request;
}

void PlayMapBuild::showDownloadProgress() {
    // Russian text for the player; with two of five voices in, it says "Audio download - 2 of 5".
    if (textAudioInfo)
        textAudioInfo->text = "Скачивание аудио - " + engine::text::intText(DowenloadShet) + " из " +
                              engine::text::intText(AudioALLCount);
}

void PlayMapBuild::logDownload(const std::string& line) {
    // Lines are appended, so messages from earlier passes stay readable.
    if (textAudioInfoError) textAudioInfoError->text += line;
}

engine::Coroutine PlayMapBuild::DownloadFiles() {
    showDownloadProgress();
    show(DowenloadPanel, true);
    // Passes 0, 1 and 2 do the work, one line at a time. If voices are still missing, pass 3 only
    // logs the warning and leaves; if the last one arrives during pass 2, the loop condition ends
    // the loop without it.
    for (int pass = 0; DowenloadShet < AudioALLCount; ++pass) {
        if (pass == kDownloadPasses) {
            engine::Log::warning("Voices: " + engine::text::intText(AudioALLCount - DowenloadShet) + " of " +
                                 engine::text::intText(AudioALLCount) + " did not download in " +
                                 std::to_string(kDownloadPasses) + " passes; those lines play without sound");
            break;
        }
        for (std::size_t i = 0; i < SavingDialogs.DialogPackData.size() && i < Clips.size(); ++i) {
            if (!SavingDialogs.DialogPackData[i].AudioDownliad) continue;
            showDownloadProgress();
            // An address found in an earlier pass is kept, so a failed fetch repeats only the
            // audio step. A new address is used for the fetch in the same pass.
            if (Urls[i].empty()) co_await DownloadUrl(i);
            if (!Clips[i] && !Urls[i].empty()) co_await DownloadAudio(i);
        }
    }
    // Reached with or without all the voices, since start() leaves the build to this coroutine.
    Load();
}

engine::Coroutine PlayMapBuild::DownloadUrl(std::size_t i) {
    const level::DialogJsonData& line = SavingDialogs.DialogPackData[i];
    frontend::BackendRequest request(*this, frontend::endpoints::PlayLoadTGAudioURL, {line.BotID, line.FileID});
    co_await request;
    if (request.outcome() == frontend::BackendOutcome::TransportFailure) {
        logDownload("DownloadUrl | " + request.error() + "\r\n");
        co_return;
    }
    // A refusal stored as an address would be fetched, and fail, on every pass.
    const std::string& address = request.reply();
    if (!request.replied() || !frontend::VoiceRecording::isAddress(address)) {
        // A reply that is no address could be long, so only its first 80 characters go on screen.
        logDownload("DownloadUrl | no recording address: " + address.substr(0, 80) + "\r\n");
        co_return;
    }
    Urls[i] = address;
    logDownload("ID - " + std::to_string(i) + " Download Url \r\n");
}

engine::Coroutine PlayMapBuild::DownloadAudio(std::size_t i) {
    engine::http::Request request = runtime().system<engine::http::HttpClient>().get(Urls[i]);
    while (!request.isDone()) {
        // The bar is full at a progress of 0.9: 0.45 fills half of it, and the clamp holds
        // anything above 0.9 at 1.
        if (ProgressDowenloadViev)
            ProgressDowenloadViev->setFillAmount(std::clamp(request.downloadProgress() / 0.9f, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    if (request.result() != engine::http::RequestResult::Success) {
        logDownload("DownloadAudio | " + request.error() + "\r\n");
        co_return;
    }
    auto clip = frontend::VoiceRecording::decode(request.bytes(), "Voice " + std::to_string(i));
    if (!clip) {
        logDownload("DownloadAudio | " + clip.error() + "\r\n");
        co_return;
    }
    // The clip and the count change together, after every failure path has returned. A line with a
    // clip is not fetched again, so it counts once and DowenloadShet can reach AudioALLCount but
    // not pass it.
    Clips[i] = std::move(clip).value();
    logDownload("ID - " + std::to_string(i) + " Download Audio \r\n");
    ++DowenloadShet;
}

}  // namespace play
