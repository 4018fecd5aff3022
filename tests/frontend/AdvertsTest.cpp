/*
 * Follows rewarded adverts from loading to the stored reward. An ads instance loads two
 * placements, and a controller shows one button for each that is ready. A video watched to its end
 * posts to the scripted server, and the returned player record is saved and announced. The advert
 * service must be configured before the instance is built, and each test then steps frames because
 * loading, playing and posting all take time.
 */
#include <string>
#include <vector>

#include "OnlineMenuFixture.h"
#include "engine/json/Record.h"
#include "engine/platform/RewardedAdverts.h"
#include "frontend/ads/AdmobInitialize.h"
#include "frontend/ads/AdsController.h"
#include "frontend/backend/PlayerRecord.h"
#include "level/settings/SettingsEvents.h"

namespace menutest {
namespace {

using engine::RewardedAdverts;

// Holds what the advert tests share: a scripted server, a count of player updates, and builders
// for the ads instance and the controller.
class Adverts : public OnlineMenuFixture {
protected:
    frontend::AdsController* controller = nullptr;
    // Counts player updates since the test last set it to 0.
    int announced = 0;
    engine::Event<>::Handle handle = 0;

    void SetUp() override {
        useScripted(true);
        storePlayer(1, 0);
        scripted.script({{200, rewardRecord()}});
        handle = level::SettingsEvents::_UpdatePlayerDate.subscribe([this] { ++announced; });
    }
    // The event is static and the callback captures this fixture, so a subscription left behind
    // would call into a destroyed object in a later test.
    void TearDown() override { level::SettingsEvents::_UpdatePlayerDate.unsubscribe(handle); }

    // Sets the service's behaviour first, so that the instance's first start and loads already run
    // under it.
    frontend::AdmobInitialize& makeInstance(RewardedAdverts::Behaviour behaviour = {}) {
        RewardedAdverts::configure(behaviour);
        return makeAnotherInstance();
    }
    // Leaves the service as configured, which lets a test add a second instance beside a running
    // one. The object stays inactive until its fields are set, so the component doesn't wake with
    // an empty game id or placeholder.
    frontend::AdmobInitialize& makeAnotherInstance() {
        engine::GameObject& object = h.createObject("Adverts");
        object.setActive(false);
        auto& ads = object.addComponent<frontend::AdmobInitialize>();
        ads.androidGameID = "desktop-game";
        ads.Placeholder = &h.createObject("AdvertPlaceholder", &object.transform());
        ads.PlaceholderText = &h.createObject("Label", &object.transform()).addComponent<engine::Text>();
        object.setActive(true);
        return ads;
    }
    frontend::AdsController& makeController() {
        engine::GameObject& object = h.createObject("RewardButtons");
        object.setActive(false);
        auto& ads = object.addComponent<frontend::AdsController>();
        ads.button_Rewarded_Android_ADD_Money_25 = &h.createObject("MoneyButton");
        ads.button_Rewarded_Android_Ivent_Speedrun = &h.createObject("CooldownButton");
        // Both buttons start hidden, so a visible one shows that the controller turned it on.
        ads.button_Rewarded_Android_ADD_Money_25->setActive(false);
        ads.button_Rewarded_Android_Ivent_Speedrun->setActive(false);
        object.setActive(true);
        return ads;
    }
    // The server's answer to a reward: player 7 with 25 money. The tests look for that 25 in the
    // saved record.
    static std::string rewardRecord() {
        frontend::AuthenticationManager::PlayerData rewarded;
        rewarded.id = 7;
        rewarded.Money = 25;
        return engine::json::write(rewarded);
    }
    bool moneyButton() { return controller->button_Rewarded_Android_ADD_Money_25->activeSelf(); }
    bool cooldownButton() { return controller->button_Rewarded_Android_Ivent_Speedrun->activeSelf(); }
};

TEST_F(Adverts, BothPlacementsLoadAndTheirButtonsShow) {
    frontend::AdmobInitialize& ads = makeInstance();
    controller = &makeController();
    h.steps(3);
    EXPECT_EQ(ads.gameID, "desktop-game");
    EXPECT_TRUE(RewardedAdverts::testMode());
    EXPECT_TRUE(moneyButton());
    EXPECT_TRUE(cooldownButton());
}

// Runs the whole path for each placement: show, placeholder, end of video, one post, saved record,
// and the button hidden until the next load.
TEST_F(Adverts, AWatchedVideoGrantsItsRewardOnceAndItsButtonWaitsForTheNextLoad) {
    // What one placement must send: the address path and the form fields of its post.
    struct Case {
        const char* placement;
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const Case cases[] = {
        {"Rewarded_Android_ADD_Money_25", "/AddMoney", {{"Money", "25"}, {"PlayerID", "7"}}},
        {"Rewarded_Android_Ivent_Speedrun", "/LastTimeIventSpeedrunReset", {{"PlayerID", "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        frontend::AdmobInitialize& ads = makeInstance();
        controller = &makeController();
        h.steps(3);
        scripted.script({{200, rewardRecord()}});
        announced = 0;
        const bool money = std::string(c.placement) == ads.Rewarded_Android_ADD_Money_25;
        if (money)
            controller->Show_Rewarded_Android_ADD_Money_25();
        else
            controller->Show_Rewarded_Android_Ivent_Speedrun();
        h.step();
        EXPECT_TRUE(ads.Placeholder->activeSelf());
        EXPECT_EQ(ads.PlaceholderText->text, std::string("Advert: ") + c.placement);
        // Together with the step before it, this stops just short of the end of the video, when
        // nothing may have been posted yet.
        h.runFor(2.9f);
        EXPECT_TRUE(scripted.posts().empty()) << "rewarded before the end of the video";
        bool buttonHidden = false;
        for (int frame = 0; frame < 20; ++frame) {
            h.step();
            // The button is gone only for the few frames of the new load, so it is sampled every
            // frame; one check after the loop would miss the gap.
            buttonHidden = buttonHidden || !(money ? moneyButton() : cooldownButton());
        }
        EXPECT_TRUE(buttonHidden) << "the button stayed while the placement was loaded again";
        ASSERT_TRUE(stepUntil([&] { return announced == 1; }));
        // Extra frames give a second post the time to appear, so the count of 1 really means the
        // reward is granted once.
        h.steps(5);
        ASSERT_EQ(scripted.posts().size(), 1u);
        EXPECT_EQ(scripted.posts()[0].path, c.path);
        for (const auto& [name, value] : c.fields) EXPECT_EQ(scripted.posts()[0].fields.at(name), value);
        EXPECT_EQ(frontend::PlayerRecord::load()->Money, 25);
        EXPECT_FALSE(ads.Placeholder->activeSelf());
        EXPECT_TRUE(moneyButton());
        EXPECT_TRUE(cooldownButton());
        // Both must be gone before the next round, because an instance created beside a living one
        // destroys itself. The step carries out the destruction.
        h.runtime().destroy(&ads.gameObject());
        h.runtime().destroy(&controller->gameObject());
        h.step();
    }
}

TEST_F(Adverts, ASkippedVideoGrantsNothingAndItsButtonStays) {
    frontend::AdmobInitialize& ads = makeInstance();
    controller = &makeController();
    h.steps(3);
    controller->Show_Rewarded_Android_ADD_Money_25();
    h.runFor(1.0f);
    RewardedAdverts::skip();
    // Waits well past the full length of the video, so a reward that was merely late would show up
    // too.
    h.runFor(5.0f);
    EXPECT_TRUE(scripted.posts().empty());
    EXPECT_TRUE(ads.Rewarded_Android_ADD_Money_25_IS_LOAD);
    EXPECT_TRUE(moneyButton());
    EXPECT_EQ(announced, 0);
}

// The test presses nothing and only steps frames, so the buttons can appear only if the instance
// repeats its failed loads by itself.
TEST_F(Adverts, FailedLoadsAreAskedForAgainAtOnceAndAFailedStartLoadsNothing) {
    makeInstance({false, 3, 3.0f});
    controller = &makeController();
    h.steps(10);
    EXPECT_TRUE(moneyButton());
    EXPECT_TRUE(cooldownButton());
}

TEST_F(Adverts, WithoutAnInstanceOrAServiceTheButtonsStayAsTheSceneSetThem) {
    RewardedAdverts::configure({});
    controller = &makeController();
    // One button is shown by hand and the other stays hidden, so the check sees a controller that
    // changes either of them without an instance.
    controller->button_Rewarded_Android_ADD_Money_25->setActive(true);
    h.steps(10);
    EXPECT_TRUE(moneyButton());
    EXPECT_FALSE(cooldownButton());
    controller->Show_Rewarded_Android_ADD_Money_25();
    h.runFor(4.0f);
    EXPECT_TRUE(scripted.posts().empty());
    h.runtime().destroy(&controller->gameObject());
    h.step();

    frontend::AdmobInitialize& ads = makeInstance({true, 0, 3.0f});
    // The new controller brings its own pair of hidden buttons. The placements never load this
    // time, so both stay hidden.
    controller = &makeController();
    h.steps(10);
    EXPECT_FALSE(moneyButton());
    EXPECT_FALSE(cooldownButton());
    // A press asks for the placements again; they keep failing, one request per placement at a time.
    controller->Show_Rewarded_Android_ADD_Money_25();
    h.runFor(4.0f);
    EXPECT_TRUE(scripted.posts().empty());
    EXPECT_FALSE(ads.Rewarded_Android_ADD_Money_25_IS_LOAD);
    EXPECT_FALSE(moneyButton());
}

TEST_F(Adverts, ASecondInstanceDestroysItsOwnObjectAndTheFirstKeepsItsFlags) {
    frontend::AdmobInitialize& first = makeInstance();
    h.steps(3);
    frontend::AdmobInitialize& second = makeAnotherInstance();
    // The second object destroys itself during the next step. The weak reference can be tested
    // afterwards, while the plain one to the component can't be used any more.
    engine::Ref<engine::GameObject> secondObject(&second.gameObject());
    h.step();
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(frontend::AdmobInitialize::ADSInstance.get() == &first);
    // The flags must still be set: the second instance may not reset what the first has loaded.
    EXPECT_TRUE(first.Rewarded_Android_ADD_Money_25_IS_LOAD);
    EXPECT_TRUE(first.Rewarded_Android_Ivent_Speedrun_IS_LOAD);
}

}  // namespace
}  // namespace menutest
