// Scene changes behind the loading panel: the save of an open editor map first, the progress display, one load at
// a time, and the restart from the finish screen.

#include <cstdlib>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "level/map/MapBuildSave.h"
#include "level/map/MapKeys.h"

namespace playtest {
namespace {

using play::Settings;

// Notes what the loading panel shows at the end of each frame of its scene.
class ProgressWatcher : public engine::Behaviour {
public:
    // Static, because the watcher is destroyed with its scene while the test reads the notes after
    // the switch. For the same reason they carry over between tests unless SetUp clears them.
    static inline std::vector<std::string> shown;
    static inline std::vector<float> filled;

    // Late update runs after the ordinary updates, so the text and the bar already hold this
    // frame's values. Frames without a hub or without a pending load add nothing, which keeps both
    // lists equally long and limited to the loading time.
    void lateUpdate() override {
        Settings* hub = Settings::settings.get();
        if (!hub || !hub->asyncOperation) return;
        shown.push_back(hub->FillAmountProsent->text);
        filled.push_back(hub->ImageFillAmount->fillAmount());
    }
};

class SceneSwitch : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        ProgressWatcher::shown.clear();
        ProgressWatcher::filled.clear();
        // Runs for a scene when it is built, so it has to be in place before a test calls start.
        // The saver goes into "Building" alone; the tests from other scenes rely on there being
        // none.
        extraBuild = [](engine::Scene& scene) {
            scene.createObject("Watcher").addComponent<ProgressWatcher>();
            if (scene.name() == "Building") scene.createObject("MapBuildSave").addComponent<level::MapBuildSave>();
        };
    }

    // The keys the editor's saver writes for the map the menu chose; absent until a save.
    level::MapKeys mapKeys() const { return level::MapKeys::current(*store); }
    // Asks for the first and the last part of a save, and builds the keys anew from the store on
    // each call, so it follows the map chosen at that moment.
    bool saved() const { return store->hasKey(mapKeys().Save) && store->hasKey(mapKeys().ExitEndStart); }
};

// The checks before the loop run without a single frame in between: saving, showing the panel and
// starting the load all happen inside SwitchToScene. The loop then lets the load finish.
TEST_F(SceneSwitch, FromTheEditorTheMapIsSavedFirstAndTheTargetLoadsWithProgress) {
    Settings& s = start("Building");
    ASSERT_FALSE(saved());
    s.SwitchToScene("Play");
    EXPECT_TRUE(saved()) << "saved before the load starts";
    EXPECT_TRUE(s.loadingUI->activeSelf());
    ASSERT_TRUE(s.asyncOperation);
    EXPECT_EQ(s.asyncOperation->progress(), 0.0f);

    // The limit of ten frames ends the loop when the load never completes; the check after it then
    // fails instead of hanging.
    for (int i = 0; i < 10 && h.runtime().activeScene().name() == "Building"; ++i) h.step();
    EXPECT_EQ(h.runtime().activeScene().name(), "Play");
    // Four frames pass in the old scene, one for each entry. There is no "100%", because the scene
    // is replaced once the load completes.
    EXPECT_EQ(ProgressWatcher::shown, (std::vector<std::string>{"0%", "30%", "60%", "90%"}));
    ASSERT_EQ(ProgressWatcher::filled.size(), 4u);
    EXPECT_EQ(ProgressWatcher::filled.front(), 0.0f);
    EXPECT_FLOAT_EQ(ProgressWatcher::filled.back(), 0.9f);
}

TEST_F(SceneSwitch, ASecondSwitchWhileALoadIsPendingIsIgnored) {
    Settings& s = start("Building");
    s.SwitchToScene("Play");
    // With the key removed, a second save would bring it back, so its absence proves that the
    // ignored switch did not save either.
    store->deleteKey(mapKeys().Save);
    h.step();
    s.SwitchToScene("Menu");
    EXPECT_FALSE(store->hasKey(mapKeys().Save)) << "no second save";
    for (int i = 0; i < 10 && h.runtime().activeScene().name() == "Building"; ++i) h.step();
    EXPECT_EQ(h.runtime().activeScene().name(), "Play");
}

TEST_F(SceneSwitch, AFailedLoadLetsTheNextSwitchThrough) {
    Settings& s = start("Menu");
    // The unknown scene leaves "Menu" active. What matters is the second switch: a failed load
    // must not go on counting as pending, or each later switch would be ignored.
    s.SwitchToScene("NoSuchScene");
    h.steps(5);
    EXPECT_EQ(h.runtime().activeScene().name(), "Menu");
    s.SwitchToScene("Play");
    h.steps(5);
    EXPECT_EQ(h.runtime().activeScene().name(), "Play");
}

TEST_F(SceneSwitch, MenuAndPlaySaveNothing) {
    for (const char* from : {"Menu", "Play"}) {
        SCOPED_TRACE(from);
        Settings& s = start(from);
        s.SwitchToScene("Menu");
        h.steps(5);
        EXPECT_FALSE(saved());
    }
}

// The saver is reached through a static reference, which outlives the scene it came from. After
// "Building" is unloaded the hub has to see that the object is gone, or it would save through a
// dead one.
TEST_F(SceneSwitch, AfterTheEditorsWayBackToMenuASwitchDoesNotSave) {
    start("Building");
    load("Menu");  // the editor's own way back: straight to "Menu", without the hub
    EXPECT_FALSE(saved());
    Settings& s = start("Menu");
    s.SwitchToScene("Play");
    EXPECT_FALSE(saved()) << "the saver of the unloaded editor counts as absent";
}

TEST_F(SceneSwitch, TheEditorsSaverReachesTheHubThroughItsInterface) {
    Settings& s = start("Building");
    ASSERT_EQ(level::SettingsHub::found(), &s);
    // The two calls differ in what follows the save: SaveGame(0) writes and hides the panel, while
    // Save(1) leaves it up and has the hub load "Play".
    level::MapBuildSave::mapBuildSave->SaveGame(0);
    EXPECT_TRUE(saved());
    EXPECT_FALSE(s.loadingUI->activeSelf()) << "a plain save hides the loading page again";
    level::MapBuildSave::mapBuildSave->Save(1);
    EXPECT_TRUE(s.loadingUI->activeSelf());
    ASSERT_TRUE(s.asyncOperation);
    EXPECT_EQ(s.asyncOperation->sceneName(), "Play");
}

TEST_F(SceneSwitch, RestartFromTheFinishScreenPlaysThePackFromItsFirstMap) {
    store->setString("MapKeyTarget", "Pack3");
    store->setInt("Pack3|StartSlot", 2);
    Settings& s = start("Play");
    s.RestartFinish();
    // The fallback of -1 keeps a missing key apart from a slot that was really set back to 0.
    EXPECT_EQ(store->getInt("Pack3|StartSlot", -1), 0);
    ASSERT_TRUE(s.asyncOperation);
    EXPECT_EQ(s.asyncOperation->sceneName(), "Play");
}

}  // namespace
}  // namespace playtest
