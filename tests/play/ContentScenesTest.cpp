// The settings panels of the content scenes: each scene that holds the hub builds from its file with every widget
// the hub binds, and the bindings work.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "editor/EditorTypes.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiTypes.h"
#include "level/LevelTypes.h"
#include "play/PlayTypes.h"
#include "play/settings/Settings.h"

namespace playtest {
namespace {

using play::Settings;

class ContentScenes : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        store = memory.get();
        engine::prefs::Preferences::install(h.runtime(), std::move(memory));
        engine::registerUiTypes();
        engine::registerAudioTypes();
        engine::registerAnimTypes();
        engine::registerRenderTypes();
        engine::registerPhysicsTypes();
        level::registerComponentTypes();
        editor::registerComponentTypes();  // scene "Building" holds the editor
        play::registerComponentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        engine::RenderSystem::current().headless()->setResolution(2400, 1080, true);
        Settings::writeDefaults();
    }
};

TEST_F(ContentScenes, EachHubSceneBuildsWithItsWholePanelBound) {
    for (const char* name : {"Menu", "Building", "Play"}) {
        SCOPED_TRACE(name);
        h.runtime().scenes().loadScene(name);
        ASSERT_EQ(h.runtime().activeScene().name(), name);
        h.step();
        ASSERT_TRUE(Settings::settings);
        Settings& s = *Settings::settings;
        for (bool present : {bool(s._BloomToggle), bool(s._ResolutionDropdown), bool(s._AntiAliasingToggle),
                             bool(s._ChromaticAberrationToggle), bool(s.SensSlider), bool(s.SensViev),
                             bool(s.FovSlider), bool(s.FovViev), bool(s.loadingUI), bool(s.ImageFillAmount),
                             bool(s.FillAmountProsent), bool(s.EffectsVolumeSlider), bool(s.EffectsVolumeViev),
                             bool(s.MusicVolumeSlider), bool(s.MusicVolumeViev), bool(s._DownloadAudioDialogToggle)})
            EXPECT_TRUE(present);
        ASSERT_TRUE(s._ResolutionDropdown);
        ASSERT_EQ(s._ResolutionDropdown->options().size(), 5u);
        EXPECT_EQ(s._ResolutionDropdown->captionText->text, "1600 x 720");
        EXPECT_EQ(s.FovSlider->value(), 60.0f) << "the scene's value is the default";
        EXPECT_EQ(s.SensViev->text, "0.50");

        s.FovSlider->setValue(80);
        EXPECT_EQ(store->getInt("Fov"), 80);
        s._BloomToggle->setIsOn(false);
        EXPECT_EQ(store->getInt("Bloom"), 0);
        EXPECT_FALSE(s._BloomToggle->graphic->enabled());
        engine::RenderSystem::current().headless()->setResolution(2400, 1080, true);
        Settings::writeDefaults();
    }
}

TEST_F(ContentScenes, PlayHoldsTheFinishScreen) {
    h.runtime().scenes().loadScene("Play");
    h.step();
    Settings& s = *Settings::settings;
    ASSERT_TRUE(s.FinishUI);
    EXPECT_FALSE(s.FinishUI->activeSelf());
    EXPECT_TRUE(s.FinishLike);
    EXPECT_TRUE(s.restartFinish);
    EXPECT_TRUE(s.SettingsRestart);
    EXPECT_TRUE(s.FinishTimerSpeedrun);
    EXPECT_TRUE(s.Loading);
}

}  // namespace
}  // namespace playtest
