#pragma once
// The rewarded adverts: one instance lives on across scenes. It initialises the platform's advert service, keeps
// both placements loaded, shows them on request and, when a video was watched to its end, asks the back end for
// its reward: 25 money, or the end of the speed-run cool-down. While the desktop stand-in shows a video, its
// placeholder panel shows the stand-in's label.

#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/RewardedAdverts.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace frontend {

class AdmobInitialize : public engine::Behaviour, public engine::RewardedAdverts::Listener {
public:
    using FailureKind = engine::RewardedAdverts::FailureKind;
    using ShowCompletionState = engine::RewardedAdverts::ShowCompletionState;

    // The single instance; absent before the first wakes and once it is destroyed.
    static engine::Ref<AdmobInitialize> ADSInstance;

    std::string Rewarded_Android_ADD_Money_25 = "Rewarded_Android_ADD_Money_25";  // the money placement
    bool Rewarded_Android_ADD_Money_25_IS_LOAD = false;
    std::string Rewarded_Android_Ivent_Speedrun = "Rewarded_Android_Ivent_Speedrun";  // the cool-down placement
    bool Rewarded_Android_Ivent_Speedrun_IS_LOAD = false;
    std::string androidGameID;
    std::string iOSGameID;
    std::string gameID;  // the one in use
    bool testMode = true;
    engine::Ref<engine::GameObject> Placeholder;  // shown while a video runs
    engine::Ref<engine::Text> PlaceholderText;

    ENGINE_REFLECT(AdmobInitialize, Rewarded_Android_ADD_Money_25, Rewarded_Android_Ivent_Speedrun, androidGameID,
                   iOSGameID, testMode, Placeholder, PlaceholderText)

    // A second instance destroys its own object; the first keeps its object across scene loads and initialises.
    void awake() override;
    void update() override;
    void onDestroy() override;

    void InitializeAds();
    // Loads each placement that is neither loaded nor already being loaded, the money placement first. (Every
    // failed load asks again at once, and a second request for a placement still on its way would double the
    // requests with each failure.)
    void LoadAd();
    // Shows the placement, loaded or not.
    void Show_Rewarded_Android_ADD_Money_25();
    void Show_Rewarded_Android_Ivent_Speedrun();

    void OnInitializationComplete() override;
    void OnInitializationFailed(FailureKind error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, FailureKind error, const std::string& message) override;
    void OnAdShowFailure(const std::string& placement, FailureKind error, const std::string& message) override;
    void OnAdShowStart(const std::string& placement) override;
    void OnAdShowClick(const std::string& placement) override;
    // A video watched to its end grants its placement's reward and loads the placement again; any other
    // completion grants nothing.
    void OnAdShowComplete(const std::string& placement, ShowCompletionState state) override;

    // The rewards: the new player record is stored and announced.
    engine::Coroutine AddMoney();
    engine::Coroutine LastTimeIventSpeedrunReset();

private:
    void load(const std::string& placement, bool loaded);

    bool isFirst_ = false;
    std::set<std::string> loading_;  // placements with a load on its way
};

}  // namespace frontend
