// Scene changes behind the loading panel: the save of an open editor map first, the progress display, one load at
// a time, and the restart from the finish screen.

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Scene.h"
#include "play/settings/EditorMapSave.h"

namespace playtest {
namespace {

using play::Settings;

// Stands in for the editor's saver: its fast save writes a map record and notes the scene being switched from.
class TestSaver : public engine::Behaviour {
public:
    static inline std::vector<std::string> saves;

    void awake() override {
        play::EditorMapSave::install(*this, [this] {
            engine::prefs::Preferences::store().setString("map", "record");
            saves.push_back(gameObject().scene().name());
        });
    }
};

// Notes what the loading panel shows at the end of each frame of its scene.
class ProgressWatcher : public engine::Behaviour {
public:
    static inline std::vector<std::string> shown;
    static inline std::vector<float> filled;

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
        TestSaver::saves.clear();
        ProgressWatcher::shown.clear();
        ProgressWatcher::filled.clear();
        extraBuild = [](engine::Scene& scene) {
            scene.createObject("Watcher").addComponent<ProgressWatcher>();
            if (scene.name() == "Building") scene.createObject("MapBuildSave").addComponent<TestSaver>();
        };
    }
};

TEST_F(SceneSwitch, FromTheEditorTheMapIsSavedFirstAndTheTargetLoadsWithProgress) {
    Settings& s = start("Building");
    s.SwitchToScene("Play");
    EXPECT_EQ(TestSaver::saves, std::vector<std::string>{"Building"}) << "saved before the load starts";
    EXPECT_EQ(store->getString("map"), "record");
    EXPECT_TRUE(s.loadingUI->activeSelf());
    ASSERT_TRUE(s.asyncOperation);
    EXPECT_EQ(s.asyncOperation->progress(), 0.0f);

    for (int i = 0; i < 10 && h.runtime().activeScene().name() == "Building"; ++i) h.step();
    EXPECT_EQ(h.runtime().activeScene().name(), "Play");
    EXPECT_EQ(ProgressWatcher::shown, (std::vector<std::string>{"0%", "30%", "60%", "90%"}));
    ASSERT_EQ(ProgressWatcher::filled.size(), 4u);
    EXPECT_EQ(ProgressWatcher::filled.front(), 0.0f);
    EXPECT_FLOAT_EQ(ProgressWatcher::filled.back(), 0.9f);
    EXPECT_EQ(TestSaver::saves.size(), 1u);
}

TEST_F(SceneSwitch, ASecondSwitchWhileALoadIsPendingIsIgnored) {
    Settings& s = start("Building");
    s.SwitchToScene("Play");
    h.step();
    s.SwitchToScene("Menu");
    EXPECT_EQ(TestSaver::saves.size(), 1u) << "no second save";
    for (int i = 0; i < 10 && h.runtime().activeScene().name() == "Building"; ++i) h.step();
    EXPECT_EQ(h.runtime().activeScene().name(), "Play");
}

TEST_F(SceneSwitch, AFailedLoadLetsTheNextSwitchThrough) {
    Settings& s = start("Menu");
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
        EXPECT_TRUE(TestSaver::saves.empty());
    }
}

TEST_F(SceneSwitch, AfterTheEditorsWayBackToMenuASwitchDoesNotSave) {
    start("Building");
    load("Menu");  // the editor's own way back: straight to "Menu", without the hub
    EXPECT_TRUE(TestSaver::saves.empty());
    Settings& s = start("Menu");
    s.SwitchToScene("Building");
    EXPECT_TRUE(TestSaver::saves.empty()) << "the saver of the unloaded editor counts as absent";
    EXPECT_FALSE(store->hasKey("map"));
}

TEST_F(SceneSwitch, RestartFromTheFinishScreenPlaysThePackFromItsFirstMap) {
    store->setString("MapKeyTarget", "Pack3");
    store->setInt("Pack3|StartSlot", 2);
    Settings& s = start("Play");
    s.RestartFinish();
    EXPECT_EQ(store->getInt("Pack3|StartSlot", -1), 0);
    ASSERT_TRUE(s.asyncOperation);
    EXPECT_EQ(s.asyncOperation->sceneName(), "Play");
}

}  // namespace
}  // namespace playtest
