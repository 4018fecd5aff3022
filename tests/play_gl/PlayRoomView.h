#pragma once
// Scene "Play" from the game's content, drawn by the GL backend, around a stored room: two sectors in a row with the
// start point at the back of the first, facing the far wall. Tests add their own objects to the map.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "GlScene.h"
#include "StoredFace.h"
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
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/props/PropsInfo.h"
#include "play/settings/Settings.h"

namespace playgltest {

using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

// The window is GlScene's; the settings hub then sets the screen to the stored resolution divided by its option.
class PlayRoomView : public gltest::GlScene {
protected:
    engine::prefs::MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        GlScene::SetUp();
        store =
            &engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        playtest::registerContentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        play::Settings::writeDefaults();
        storeRoom();
        beforeLoad();
        h.runtime().scenes().loadScene("Play");
        h.step(kFrame);
    }

    // Two sectors in a row along +z (the shared faces hidden, as the editor saves them): light grey floor, white
    // walls, black ceiling; the start point at the back of the first, facing the far wall.
    void storeRoom() {
        const level::PropsTable props = level::loadPropsInfo();
        const auto face = [&](const char* name, Vector3 offset, Vector3 euler, bool shown = true) {
            return playtest::storedFace(props, name, offset, euler, shown);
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
        furnish(map, props);
        store->setString("GameMode", "Building");
        store->setInt("MapPackTarget", 1);
        store->setInt("TargetMapID", 2);
        store->setString(level::MapKeys::of(1, 2).Save, engine::json::write(map));
    }

    // A test's own objects in the room, added to the map before it is stored.
    virtual void furnish(level::SaveDataJSON&, const level::PropsTable&) {}
    // Runs after the room is stored, before scene "Play" loads.
    virtual void beforeLoad() {}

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

}  // namespace playgltest
