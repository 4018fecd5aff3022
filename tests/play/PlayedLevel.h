#pragma once
// A level played from end to end: a map record stored as the editor's test play, scene "Play" of the game's content
// loaded around it at 1280 x 720, and scripted input on the player. Tests store their map with `start` and drive
// the player frame by frame.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "level/map/MapKeys.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/settings/Settings.h"

namespace playtest {

// The text of a file of the source tree.
inline std::string sourceText(const std::string& relativePath) {
    std::ifstream in(CELLGATE_SOURCE_DIR "/" + relativePath);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayedLevel : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::testing::Harness h;
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};

    // Stores the map record text as the test play of map 2 in pack 1 and loads scene "Play" around it.
    void start(const std::string& record) {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        auto& store =
            engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        registerContentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        engine::RenderSystem::current().headless()->setResolution(1280, 720, true);
        play::Settings::writeDefaults();
        store.setString("GameMode", "Building");
        store.setInt("MapPackTarget", 1);
        store.setInt("TargetMapID", 2);
        store.setString(level::MapKeys::of(1, 2).Save, record);
        h.runtime().scenes().loadScene("Play");
        h.step(kFrame);
    }

    play::FirstPersonControllerPlay& player() { return *play::FirstPersonControllerPlay::firstPersonControllerNew; }
    engine::Vector3 at() { return player().transform().position(); }
    std::string where() {
        const engine::Vector3 p = at();
        return "player at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    }
    template <class T>
    T& in(const std::string& path) {
        engine::GameObject* object = h.find(path);
        EXPECT_TRUE(object) << path;
        return *object->getComponent<T>();
    }
    // Steps until `done` holds, for at most `seconds`; whether it came.
    bool until(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            h.step(kFrame);
        }
        return done();
    }
};

}  // namespace playtest
