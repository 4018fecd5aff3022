/*
 * Drives the rewarded adverts from start-up to payout. The surviving instance registers itself as
 * the advert service's listener; finished initialisation leads to LoadAd, load callbacks set the
 * flags that AdsController reads, and a completed video starts a coroutine that posts the reward
 * request. The two loaded flags and loading_ decide together whether a placement is requested, so
 * they have to be updated before LoadAd is called.
 */
#include "frontend/ads/AdmobInitialize.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/PlayerRecord.h"
#include "level/settings/SettingsEvents.h"

namespace frontend {
namespace {

constexpr std::int32_t kMoneyReward = 25;

std::int32_t playerId() {
    auto player = PlayerRecord::load();
    return player ? player->id : 0;
}

// The reward's reply is the new player record: stored, and announced so that the money label and the cool-down
// read it again.
void storeRecord(const BackendRequest& request) {
    // A refused reward leaves the stored record as it was. Transport failures do not reach this
    // point, as both reward rows restart until a reply or a refusal comes.
    if (!request.replied()) return;
    PlayerRecord::store(request.reply());
    level::SettingsEvents::_UpdatePlayerDate.raise();
}

}  // namespace

engine::Ref<AdmobInitialize> AdmobInitialize::ADSInstance;

void AdmobInitialize::awake() {
    // Returning here leaves isFirst_ false, which keeps this duplicate's onDestroy from calling
    // forget for a listener it never registered.
    if (ADSInstance) {
        runtime().destroy(&gameObject());
        return;
    }
    ADSInstance = this;
    isFirst_ = true;
    runtime().scenes().keepAcrossLoads(transform().root().gameObject());
    InitializeAds();
}

void AdmobInitialize::onDestroy() {
    if (!isFirst_) return;
    engine::RewardedAdverts::forget(this);
}

void AdmobInitialize::update() {
    if (engine::GameObject* panel = Placeholder.get()) panel->setActive(engine::RewardedAdverts::isShowing());
    if (engine::Text* label = PlaceholderText.get()) label->text = engine::RewardedAdverts::placeholderText();
}

void AdmobInitialize::InitializeAds() {
    // The desktop is no iPhone player.
    gameID = androidGameID;
    engine::RewardedAdverts::initialize(gameID, testMode, this);
}

void AdmobInitialize::LoadAd() {
    load(Rewarded_Android_ADD_Money_25, Rewarded_Android_ADD_Money_25_IS_LOAD);
    load(Rewarded_Android_Ivent_Speedrun, Rewarded_Android_Ivent_Speedrun_IS_LOAD);
}

void AdmobInitialize::load(const std::string& placement, bool loaded) {
    // The loaded test comes first, so a loaded placement does not enter loading_; insert reports
    // false for a name already there. Two LoadAd calls before an answer therefore send at most one
    // request per placement.
    if (loaded || !loading_.insert(placement).second) return;
    engine::RewardedAdverts::load(placement, this);
}

void AdmobInitialize::Show_Rewarded_Android_ADD_Money_25() {
    engine::RewardedAdverts::show(Rewarded_Android_ADD_Money_25, this);
}

void AdmobInitialize::Show_Rewarded_Android_Ivent_Speedrun() {
    engine::RewardedAdverts::show(Rewarded_Android_Ivent_Speedrun, this);
}

void AdmobInitialize::OnInitializationComplete() { LoadAd(); }

void AdmobInitialize::OnInitializationFailed(FailureKind, const std::string& message) {
    engine::Log::warning("the advert service did not start: " + message);
}

void AdmobInitialize::OnAdLoaded(const std::string& placement) {
    loading_.erase(placement);
    if (placement == Rewarded_Android_ADD_Money_25) Rewarded_Android_ADD_Money_25_IS_LOAD = true;
    if (placement == Rewarded_Android_Ivent_Speedrun) Rewarded_Android_Ivent_Speedrun_IS_LOAD = true;
}

void AdmobInitialize::OnAdFailedToLoad(const std::string& placement, FailureKind, const std::string&) {
    // Has to go before LoadAd: while the name is in loading_, load returns without asking again.
    loading_.erase(placement);
    LoadAd();
}

void AdmobInitialize::OnAdShowFailure(const std::string&, FailureKind, const std::string&) { LoadAd(); }

void AdmobInitialize::OnAdShowStart(const std::string&) {}

void AdmobInitialize::OnAdShowClick(const std::string&) {}

void AdmobInitialize::OnAdShowComplete(const std::string& placement, ShowCompletionState state) {
    if (state != ShowCompletionState::Completed) return;
    if (placement == Rewarded_Android_ADD_Money_25) {
        // The coroutine runs on this object, which is kept across scene loads, so a scene change
        // does not cut the reward request short.
        startCoroutine(AddMoney());
        Rewarded_Android_ADD_Money_25_IS_LOAD = false;
        LoadAd();
    }
    if (placement == Rewarded_Android_Ivent_Speedrun) {
        startCoroutine(LastTimeIventSpeedrunReset());
        Rewarded_Android_Ivent_Speedrun_IS_LOAD = false;
        LoadAd();
    }
}

engine::Coroutine AdmobInitialize::AddMoney() {
    // Both fields are Int, so the constructor's check cannot tell the amount from the id; the
    // order has to stay Money, then PlayerID.
    BackendRequest request(*this, endpoints::AddMoneyAdvert, {kMoneyReward, playerId()});
    co_await request;
    storeRecord(request);
}

engine::Coroutine AdmobInitialize::LastTimeIventSpeedrunReset() {
    BackendRequest request(*this, endpoints::LastTimeIventSpeedrunReset, {playerId()});
    co_await request;
    storeRecord(request);
}

}  // namespace frontend
