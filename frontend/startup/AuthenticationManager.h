#pragma once
// The start-up controller: brings the device into a known state and the player onto the back end before scene
// "Menu". On wake it wipes the preference store when the build's settings version differs from the stored one
// and writes the option defaults, and stores the device id. Each time a language is applied (the language gate of
// the scene's LanguageControler) it runs the chain: reachability, version check, platform sign-in,
// authorisation, registration when the back end knows no such player, and, on the first sign-in on this device,
// the recovery of the player's published packs into the local pack store.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "frontend/PackMapList.h"
#include "frontend/backend/AuthenticationManager.h"

namespace frontend::startup {

class AuthenticationManager : public engine::Behaviour {
public:
    using PlayerData = frontend::AuthenticationManager::PlayerData;
    using SaveDataSlot = frontend::SaveDataSlot;
    using SlotSave = frontend::SlotSave;

    // One published pack of the player, as /MapsRecoveryID lists them.
    struct PackData {
        std::int32_t id = 0;  // its server id
        std::int32_t SlotPack = 0;
        std::string NamePack;
        std::int32_t Year = 0;  // when it was published, the key of its maps on the server
        std::string Month;
        std::string MapsJson;  // its map list, a SaveDataSlot record
        ENGINE_REFLECT(PackData, id, SlotPack, NamePack, Year, Month, MapsJson)
    };
    struct SaveDataJSON {
        std::vector<AuthenticationManager::PackData> PackData;  // the wrapper "PackData" of the reply list
        ENGINE_REFLECT(SaveDataJSON, PackData)
    };

    static constexpr const char* kSettingsVersionKey = "IDUpdateSettigs";
    static constexpr const char* kMobileIdKey = "MobileID";
    static constexpr const char* kGoogleIdKey = "GoogleID";
    // How often a restored map's download is tried before it is reported and left out.
    static constexpr int kMapDownloadAttempts = 5;

    // Scene fields.
    std::int32_t IDUpdateSettigs = 0;  // the settings version of this build; 0 never wipes
    engine::Ref<engine::GameObject> UIloading;
    engine::Ref<engine::GameObject> UIInternetError;     // no connection and no stored player
    engine::Ref<engine::GameObject> UpdateApkUI;         // a newer version exists
    engine::Ref<engine::GameObject> UIRegistration;      // name entry
    engine::Ref<engine::InputField> InputFieldName;      // its changes run NameNormalize
    engine::Ref<engine::Button> RegistrationButton;      // runs Registration
    engine::Ref<engine::Image> UIDowenloadMapsRecovery;  // progress of the pack recovery

    // Run-time fields.
    float MapsCount = 0;           // maps to restore
    float MapsCountDowenload = 0;  // maps done
    SaveDataJSON Saving;           // the restored packs
    SaveDataSlot SavingMapData;    // the map list of the pack being restored

    ENGINE_REFLECT(AuthenticationManager, IDUpdateSettigs, UIloading, UIInternetError, UpdateApkUI, UIRegistration,
                   InputFieldName, RegistrationButton, UIDowenloadMapsRecovery)

    // Wipe and defaults, device id, the language subscription and the widget bindings.
    void awake() override;
    void onDestroy() override;

    // The start-up chain, run on every applied language.
    void translation();
    // Keeps only word characters and white space of the name field (Unicode classes), at most 15 of them.
    void NameNormalize();
    // Registers the typed name; an empty field does nothing.
    void Registration();

    engine::Coroutine UpdateApkShek();
    engine::Coroutine Avtorization();
    engine::Coroutine MapsRecoveryID();
    engine::Coroutine LoadMapsData(std::int32_t Year, std::string Month, std::int32_t PlayerID, std::int32_t SlotPack,
                                   std::int32_t MapID);

    // The name rule: every character that is neither a word character nor white space removed, then cut to its
    // first 15 characters (code points).
    static std::string normalizedName(std::string_view name);

private:
    engine::Coroutine registration(std::string name);
    void signIn();
    void loadMenu();
    static void show(const engine::Ref<engine::GameObject>& panel, bool shown);

    engine::Event<>::Handle languageSubscription_ = 0;
    std::shared_ptr<engine::SceneLoad> menuLoad_;
};

}  // namespace frontend::startup
