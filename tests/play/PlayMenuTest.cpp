// The play menu and the buttons of scene "Play": Escape opens the settings panel and hands the mouse to the
// interface, the finish screen takes the mouse too, and every way on leads where it says.

#include <string>

#include <gtest/gtest.h>

#include "PlayedLevel.h"
#include "engine/input/CursorLock.h"
#include "engine/ui/RectTransform.h"
#include "play/level/PlayMenu.h"
#include "play/portals/PortalGun.h"

namespace playtest {
namespace {

using engine::Vector3;

class PlayMenuFixture : public PlayedLevel {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the checks run only once
    // blockingMovement is true. Despite its name, true means that the player may walk.
    void SetUp() override {
        start(sourceText("tests/journey/fixtures/journey-map.json"));
        ASSERT_TRUE(until([&] { return player().blockingMovement; }, 10.0f)) << "the start lift opens";
    }
    // Press and release get a frame each, so two taps in a row are seen as two separate presses.
    void tap(const std::string& control) {
        input.press(control);
        h.step(kFrame);
        input.release(control);
        h.step(kFrame);
    }
    // Moves the pointer to the middle of the object's screen rectangle and gives it a frame there
    // before the button goes down. A failed assertion leaves only this helper, and the calling
    // test runs on.
    void clickOn(const std::string& path) {
        engine::GameObject* object = h.find(path);
        ASSERT_TRUE(object && object->activeInHierarchy()) << path << " is shown";
        input.moveMouse(object->getComponent<engine::RectTransform>()->screenRect().center());
        h.step(kFrame);
        tap("mouse left");
    }
    bool panelShown() { return play::PlayMenu::playMenu->isOpen(); }
    // Shows the finish screen by activating its object, without playing the level to its end.
    void finish() { play::Settings::settings->FinishUI->setActive(true); }
    bool mouseLocked() { return engine::CursorLock::current().locked(); }
};

TEST_F(PlayMenuFixture, EscapeOpensThePanelAndHoldsThePlayerStillUntilItCloses) {
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(mouseLocked()) << "the mouse looks about";
    tap("escape");
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(mouseLocked()) << "the mouse points at the panel";

    // Both are taken after the panel has opened, so any later difference comes from the inputs
    // below.
    const Vector3 place = at(), facing = player().transform().forward();
    input.press("w");
    input.moveMouse({300, 200});
    tap("mouse right");
    tap("mouse left");
    h.runFor(1.0f, kFrame);
    // Released so that the walk after Resume starts from a new press of the key.
    input.release("w");
    EXPECT_LT(Vector3::distance(at(), place), 1e-3f) << "no walking; " << where();
    EXPECT_LT(Vector3::distance(player().transform().forward(), facing), 1e-4f) << "no looking";
    for (int id : {0, 1}) EXPECT_FALSE(play::PortalGun::PortalS[id]->gameObject().activeSelf()) << "no shot " << id;

    clickOn("Canvas/Settings/Panel/Resume");
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(mouseLocked());
    input.press("w");
    h.runFor(1.0f, kFrame);
    EXPECT_GT(Vector3::distance(at(), place), 1.0f) << "walks again; " << where();

    // The first tap opens the panel and the second closes it.
    tap("escape");
    tap("escape");
    EXPECT_FALSE(panelShown()) << "Escape closes it as well";
    EXPECT_TRUE(mouseLocked());
}

TEST_F(PlayMenuFixture, TheFinishScreenTakesTheMouse) {
    finish();
    h.step(kFrame);
    EXPECT_FALSE(mouseLocked());
    const Vector3 place = at();
    input.press("w");
    h.runFor(1.0f, kFrame);
    EXPECT_LT(Vector3::distance(at(), place), 1e-3f) << where();
}

struct Way {
    const char* button;
    bool finished;  // on the finish screen, else in the open menu
    const char* scene;
};

class PlayMenuWays : public PlayMenuFixture, public ::testing::WithParamInterface<Way> {};

TEST_P(PlayMenuWays, EachButtonLeadsToItsScene) {
    const Way& way = GetParam();
    if (way.finished)
        finish();
    else
        tap("escape");
    // Gives the screen just shown a frame before the pointer looks for the button on it.
    h.step(kFrame);
    clickOn(way.button);
    // Looked up after the click. The scene change only has to be requested with the right name;
    // the test does not wait for the load.
    play::Settings* hub = play::Settings::settings.get();
    ASSERT_TRUE(hub && hub->asyncOperation) << way.button << " starts a scene change";
    EXPECT_EQ(hub->asyncOperation->sceneName(), way.scene) << way.button;
}

INSTANTIATE_TEST_SUITE_P(Buttons, PlayMenuWays,
                         ::testing::Values(Way{"Canvas/Settings/Panel/Editor", false, "Building"},
                                           Way{"Canvas/Settings/Panel/Menu", false, "Menu"},
                                           Way{"Canvas/Settings/Panel/Restart", false, "Play"},
                                           Way{"Canvas/PlayUI/SwitchToEditor", false, "Building"},
                                           Way{"Canvas/Settings/FinishUI/Menu", true, "Menu"},
                                           Way{"Canvas/Settings/FinishUI/Restart", true, "Play"}),
                         [](const ::testing::TestParamInfo<Way>& way) {
                             // Keeps what follows the last slash, since a test name may not
                             // contain slashes: "Canvas/Settings/Panel/Menu" becomes "PausedMenu".
                             // The prefix keeps names unique, because Menu and Restart occur on
                             // both screens.
                             std::string name = way.param.button;
                             name = name.substr(name.rfind('/') + 1);
                             return (way.param.finished ? "Finished" : "Paused") + name;
                         });

}  // namespace
}  // namespace playtest
