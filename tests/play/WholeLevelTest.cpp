// The first whole level, built from its map record in scene "Play" of the game's content and played by scripted
// input: the start lift brings the player in and opens, the presence trigger opens the door through the gate, the
// dropper drops its cube onto the floor button, which powers the laser emitter whose beam reaches the receiver that
// extends the stairs, and the exit lift finishes the map.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AcceptanceLevel.h"
#include "ContentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Record.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "level/map/MapKeys.h"
#include "level/props/PropsInfo.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayMapBuild.h"
#include "play/mechanisms/DoorController.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/mechanisms/LestnisaControl.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/settings/Settings.h"
#include "play/sources/LeverButton.h"

namespace playtest {
namespace {

class WholeLevel : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::testing::Harness h;
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};

    void SetUp() override {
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
        store.setString(level::MapKeys::of(1, 2).Save,
                        engine::json::write(AcceptanceLevel::map(level::loadPropsInfo())));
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

TEST_F(WholeLevel, FromTheStartLiftThroughEveryMechanismIntoTheExitLift) {
    ASSERT_TRUE(play::PlayMapBuild::playMapBuild);
    ASSERT_TRUE(play::KillSystem::_KillSystem);
    const engine::Vector3 start = at();
    input.press("w");
    h.runFor(1.5f, kFrame);
    EXPECT_FALSE(player().blockingMovement);
    EXPECT_LT(engine::Vector3::distance(at(), start), 0.1f) << "held in the closed lift";

    ASSERT_TRUE(until([&] { return player().blockingMovement; }, 2.0f)) << "the lift opened";
    // Out of the lift and through the passage: the player stands at the map's start door, death check on.
    ASSERT_TRUE(until([&] { return at().y > -100.0f; }, 5.0f)) << where();
    EXPECT_FALSE(play::KillSystem::_KillSystem->startRoom);
    EXPECT_LT(at().z, -2.0f) << "behind the start door";

    auto& door = in<play::DoorController>("Level/Door");
    ASSERT_TRUE(until([&] { return door.Boon1->localPosition() == door.EndPosBoon1; }, 5.0f))
        << "the presence trigger opened the door through the gate; " << where();

    auto& button = in<play::LeverButton>("Level/Button1");
    EXPECT_TRUE(button.AktivButton) << "the dropped cube lies on the floor button";
    auto& emitter = in<play::LaserTransmitterController>("Level/LaserEmitter");
    EXPECT_TRUE(emitter.Laser->activeSelf()) << "the button powers the laser emitter";
    auto& stairs = in<play::LestnisaControl>("Level/Stairs");
    EXPECT_TRUE(until([&] { return stairs.SliderFloat == 1.0f; }, 3.0f)) << "the beam reached the receiver";

    // Through the exit door and the passage into the exit lift, which finishes the map 5 s later.
    ASSERT_TRUE(until([&] { return at().y < -100.0f; }, 10.0f)) << where();
    EXPECT_TRUE(play::KillSystem::_KillSystem->startRoom);
    EXPECT_TRUE(until([&] { return h.runtime().activeScene().name() == "Building"; }, 12.0f))
        << "the finish returns the test play to the editor; " << where();
}

}  // namespace
}  // namespace playtest
