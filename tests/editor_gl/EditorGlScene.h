#pragma once
// The editor scene "Building" drawn by the GL backend on a 640 x 360 window: the editor's content types, the scene
// loader and the settings defaults, with helpers to press interface buttons, aim the main camera and read the pixel
// a world point is drawn at.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "play/PlayTypes.h"
#include "play/settings/Settings.h"
#include "tests/engine_gl/GlScene.h"
#include "tests/level/EditorContentTypes.h"

namespace gltest {

class EditorGlScene : public GlScene {
protected:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 360;

    void SetUp() override {
        openWindow(kScreenWidth, kScreenHeight);
        h.runtime().system<engine::EventSystem>().setScreenSize({float(kScreenWidth), float(kScreenHeight)});
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        leveltest::registerEditorContentTypes();
        play::registerComponentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        play::Settings::writeDefaults();
    }

    void press(const std::string& path) {
        engine::GameObject* object = h.scene().find(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<engine::Button>()->onClick.raise();
    }

    // Puts the main camera at the pose and runs two physics steps.
    void aim(engine::Vector3 position, engine::Vector3 euler) {
        engine::Camera::main()->transform().setPositionAndRotation(position, engine::Quaternion::euler(euler));
        h.step(0.02f);
        h.step(0.02f);
    }

    // The screen pixel of a world point as the main camera draws it; black, with a failure, off the screen.
    engine::Color32 seen(engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint(world);
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        if (x < 0 || y < 0 || x >= backend().screenWidth() || y >= backend().screenHeight()) {
            ADD_FAILURE() << "(" << x << ", " << y << ") is off the screen";
            return {};
        }
        return pixel(x, y);
    }
};

}  // namespace gltest
