#pragma once
// The play map loader of scene "Play". On wake it chooses the map record for the game mode; on start it builds the
// level in a fixed order: sectors, then objects (each wakes as it is created), the kill box widened by 10,
// mapGenerationFinish (links wired), eventSignature (actuators hook up), then the static meshes are merged. It
// then runs the level flow: the speed-run timer, the finish per game mode with the time upload, and the kill box
// of the death check.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCombiner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/dialog/DialogRecord.h"
#include "level/map/MapRecord.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/PlayLinkTargets.h"
#include "level/props/PropsTable.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/level/PackData.h"
#include "play/level/PlayerStart.h"

namespace play {

class PlayMapBuild : public level::PlayLinkTargets {
public:
    using MapGenerationFinish = engine::Event<>;
    using EventSignature = engine::Event<>;

    // The loader that woke last; absent once destroyed.
    static engine::Ref<PlayMapBuild> playMapBuild;
    // Raised once right after mapGenerationFinish: actuators, the start signal and the rooms hook up.
    static EventSignature eventSignature;

    engine::Color DefoltFogColor;
    engine::Color DefoltLighetColor;
    engine::Color DefoltScyBoxColor;
    std::shared_ptr<engine::Material> SkyBox;
    engine::Ref<PlayerStart> Player;              // placed by the start point record
    engine::Ref<engine::Transform> combineRoot;   // parent of the built objects; its meshes are merged
    engine::Ref<engine::MeshCombiner> combining;  // merges them once the level is built
    engine::Ref<PostEffectEdit> postEffect;       // the camera effects (opening vignette)
    std::string SaveLevel;                        // the map record chosen on wake
    std::string SaveLevelDialog;                  // and its dialogue record
    level::PropsTable Props;
    level::SaveDataJSON Saving;
    PackData Data;               // the pack played in modes "Workshop" and "Speedrun"
    SaveDataSlot SavingMapData;  // its map list
    engine::Vector3 LevelKillMin{100000.0f, 100000.0f, 100000.0f};
    engine::Vector3 LevelKillMax{-100000.0f, -100000.0f, -100000.0f};
    engine::Ref<level::ObjDataSave> exit;  // the exit room, moved onto the exit wall cell
    // The start room, moved onto the start wall cell (named apart from the start hook).
    engine::Ref<engine::GameObject> StartRoom;
    engine::Ref<engine::Image> ProgressDowenloadViev;
    engine::Ref<engine::Text> textAudioInfo;
    engine::Ref<engine::Text> textAudioInfoError;
    engine::Ref<engine::GameObject> DowenloadPanel;
    std::vector<engine::AudioClipRef> Clips;  // one per dialogue line, empty until downloaded
    level::SaveDialogJSON SavingDialogs;
    std::vector<std::string> Urls;       // one voice address per dialogue line
    std::int32_t AudioALLCount = 0;      // lines that have a voice
    std::int32_t DowenloadShet = 0;      // downloads done
    engine::Ref<engine::Text> TimeViev;  // the running speed-run time
    float timer = 0.0f;                  // the speed-run timer, seconds

    ENGINE_REFLECT(PlayMapBuild, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, SkyBox, Player, combineRoot,
                   combining, postEffect, exit, StartRoom, ProgressDowenloadViev, textAudioInfo, textAudioInfoError,
                   DowenloadPanel, TimeViev)

    // Blends the atmosphere to the scene defaults at once, becomes playMapBuild and chooses the records for the
    // stored GameMode. A pack mode whose pack, slot or map is missing chooses nothing (logged).
    void awake() override;
    // Prepares the dialogue slots and builds the level; a pack mode that chose no record returns to "Menu".
    void start() override;
    // The speed-run timer and its display (mode "Speedrun" only).
    void update() override;
    void onDestroy() override;

    // Builds SaveLevel in the fixed order above. A record text that does not read builds nothing of it (logged).
    void Load();
    // One sector list: sector records move the origin and grow the kill box; face records are built around it.
    void LoadSector(const level::SaveDataWalls& sector);
    // One free object record. Records that match no prop or do not read are passed over (logged).
    void LoadObject(const level::SaveDataObject& record);

    // The level's end, by game mode: the next map of a workshop pack or its finish screen; the speed-run finish
    // screen and time upload after the last map; back to the editor from a test play. Only the first finish of a
    // level load acts.
    void Finish();
    // True when the point lies outside the kill box on any axis (strict).
    bool KillMapBack(engine::Vector3 posObjekt) const;
    // Posts the speed-run time; failures are reported, never retried.
    engine::Coroutine IventSpeedrunSendTimeCarutina();

    // The voice download, started by start() when some line is voiced and "DownloadAudioDialog" is not 0: pass
    // after pass, each voiced line's address is asked for while it is unknown and its WAV fetched while it is
    // missing; once every voice is in (or after kDownloadPasses passes, leaving the missing ones silent, logged) the
    // level is built.
    engine::Coroutine DownloadFiles();
    // Asks the back end for the address of line i's recording. A transport failure, the refusal "error" or a reply
    // that is no http or https address is logged in textAudioInfoError and leaves the address unknown.
    engine::Coroutine DownloadUrl(std::size_t i);
    // Fetches line i's recording, showing its progress. A failed fetch, a reply over VoiceRecording::kMaxBytes or one
    // that is no WAV is logged and leaves the clip missing; a good one becomes Clips[i] and counts in DowenloadShet.
    engine::Coroutine DownloadAudio(std::size_t i);

    static constexpr int kDownloadPasses = 3;

    // The timer text "mm:ss:fff" of a time in seconds.
    static std::string timerText(float seconds);

private:
    engine::GameObject* create(const level::PropsID& prop, engine::Vector3 position, engine::Quaternion rotation,
                               engine::Transform* parent);
    void chooseRecords();
    void placePlayer(engine::Vector3 point, float yawDegrees);
    // Logs each link of a placed source or gate whose target id holds no mechanism; wiring passes over it.
    void reportDeadLinks() const;
    void finishWorkshop();
    void finishSpeedrun();
    void showDownloadProgress();
    void logDownload(const std::string& line);

    std::string mode_;
    std::string packKey_;  // MapKeyTarget in the pack modes
    bool chosen_ = false;  // a record was chosen on wake
    bool finished_ = false;
    std::vector<engine::Ref<level::ObjDataSave>> linkSources_;  // placed sources and gates
    std::size_t sectorsLoaded_ = 0;
    std::size_t objectsLoaded_ = 0;
};

}  // namespace play
