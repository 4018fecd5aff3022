// Scene "Play" from the game's content, drawn by the GL backend: the player stands in a built room of two sectors
// and sees its floor, walls and ceiling from eye height, the gun in the lower right, the opening vignette and the
// death fade.

#include "ContentTypes.h"
#include "GlScene.h"

#include "level/map/FaceRecord.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/props/PropsInfo.h"
#include "play/level/KillSystem.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/settings/Settings.h"

#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/Screenshot.h"
#include "engine/json/Record.h"
#include "engine/math/Color32.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

// The window is GlScene's; the settings hub then sets the screen to the stored resolution divided by its option.
class PlayerView : public gltest::GlScene {
protected:
    engine::prefs::MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        GlScene::SetUp();
        store = &engine::prefs::Preferences::install(h.runtime(),
                                                     std::make_unique<engine::prefs::MemoryPreferenceStore>());
        playtest::registerContentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        play::Settings::writeDefaults();
        storeRoom();
        h.runtime().scenes().loadScene("Play");
        h.step(kFrame);
    }

    // Two sectors in a row along +z (the shared faces hidden, as the editor saves them): light grey floor, white
    // walls, black ceiling; the start point at the back of the first, facing the far wall.
    void storeRoom() {
        const level::PropsTable props = level::loadPropsInfo();
        const auto face = [&](const char* name, Vector3 offset, Vector3 euler, bool shown = true) {
            level::FaceRecord record;
            record.offset = offset;
            record.euler = euler;
            record.shown = shown;
            return level::writeFaceRecord(*props.findByName(name), record);
        };
        level::SaveDataJSON map;
        for (const float z : {0.0f, 4.0f}) {
            level::SaveDataWalls walls;
            walls.W.push_back(level::writeSectorRecord(props[0], {0, 0, z}));
            walls.W.push_back(face("_floor1", {0, 2, 0}, {90, 0, 0}));
            walls.W.push_back(face("_wallBlack1", {0, -2, 0}, {270, 0, 0}));
            walls.W.push_back(face("_wallWhite", {0, 0, -2}, {0, 0, 0}, z != 0));  // +z: shared by the first
            walls.W.push_back(face("_wallWhite", {-2, 0, 0}, {0, 90, 0}));
            walls.W.push_back(face("_wallWhite", {0, 0, 2}, {0, 180, 0}, z == 0));  // -z: shared by the second
            walls.W.push_back(face("_wallWhite", {2, 0, 0}, {0, 270, 0}));
            map.SaveDataWall.push_back(std::move(walls));
        }
        level::ObjectRecord start;
        start.position = {0, -2, -1};
        map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("StartPoint"), start));
        store->setString("GameMode", "Building");
        store->setInt("MapPackTarget", 1);
        store->setInt("TargetMapID", 2);
        store->setString(level::MapKeys::of(1, 2).Save, engine::json::write(map));
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) h.step(kFrame);
    }
    int width() { return backend().screenWidth(); }
    int height() { return backend().screenHeight(); }
    static int brightness(engine::Color32 c) { return c.r + c.g + c.b; }
    int meanBrightness() {
        const std::vector<std::uint8_t> bytes = backend().readScreen();
        long sum = 0;
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) sum += bytes[i] + bytes[i + 1] + bytes[i + 2];
        return static_cast<int>(sum / (width() * height()));
    }
    void screenshot(const std::string& name) {
        const std::string path = std::string(CELLGATE_BINARY_DIR) + "/tests/play_gl/" + name + ".png";
        EXPECT_TRUE(engine::gl::Screenshot::writePng(path, width(), height(), backend().readScreen()));
    }
};

TEST_F(PlayerView, ThePlayerSeesTheRoomFromEyeHeightAsTheVignetteOpens) {
    auto* body = play::FirstPersonControllerPlay::firstPersonControllerNew.get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->blockingMovement) << "the start point let the player move";
    const int opening = meanBrightness();

    run(4.0f);
    screenshot("player-view");
    ASSERT_TRUE(body->Motor->isStableOnGround());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->transform().position().y - -2.0f, 1.8f, 0.05f) << "eye height above the floor";
    EXPECT_GT(meanBrightness(), opening + 60) << "the picture opened from dark";

    const int wall = brightness(pixel(width() / 2, height() / 2));      // the far white wall, 7 ahead
    const int floor = brightness(pixel(width() / 4, 4));                // the floor below the view
    const int ceiling = brightness(pixel(width() / 2, height() - 4));   // the black ceiling
    const Vector3 gunAt = camera->worldToScreenPoint(
        camera->transform().find("GunHolder/GunModel/Body")->position());
    const int gun = brightness(pixel(static_cast<int>(gunAt.x), static_cast<int>(gunAt.y)));
    EXPECT_GT(wall, floor + 60);
    EXPECT_GT(floor, ceiling + 20);
    EXPECT_GT(gun, floor + 60) << "the gun in the lower right";
    EXPECT_GT(gunAt.x, width() / 2.0f);
    EXPECT_LT(gunAt.y, height() / 2.0f);
    // The room, not the empty background, fills the picture.
    for (const int p : {wall, floor, ceiling, gun}) EXPECT_GT(p, 3 * 14);
}

TEST_F(PlayerView, DeathClosesTheVignette) {
    run(4.0f);
    const auto corners = [this] {
        return std::vector<int>{brightness(pixel(1, 1)), brightness(pixel(width() - 2, 1)),
                                brightness(pixel(1, height() - 2)), brightness(pixel(width() - 2, height() - 2))};
    };
    const std::vector<int> alive = corners();
    for (const int p : alive) EXPECT_GT(p, 300) << "alive, the room reaches the corners";
    ASSERT_TRUE(play::KillSystem::_KillSystem);
    play::KillSystem::_KillSystem->KillWater = true;
    run(4.0f);
    screenshot("player-dead");
    const std::vector<int> dead = corners();
    for (std::size_t i = 0; i < dead.size(); ++i)
        EXPECT_LT(dead[i], alive[i] / 5) << "the vignette closed over corner " << i;
}

}  // namespace
