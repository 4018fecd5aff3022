/*
 * Covers rendering state that is reached through static calls: the screen's size and frame rate,
 * the atmosphere of the active scene, and textures shared by name. Each test creates a harness
 * first, whose runtime provides the state behind those calls. The tests change a value, read it
 * back through the same interface, and check that refused or outdated values leave no trace.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::RenderSettings;
using engine::Screen;

TEST(Screen, ResolutionChangesAtOnceAndRefusesEmptySizes) {
    engine::testing::Harness h;
    engine::Camera& camera = h.createObject("cam").addComponent<engine::Camera>();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::setResolution(1600, 720, true);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_TRUE(Screen::fullScreen());
    // The camera has no target texture, so its width follows the screen and changes with it,
    // without a frame in between.
    EXPECT_EQ(camera.pixelWidth(), 1600);
    // A size with a zero or negative side is refused as a whole: the width stays 1600, and the
    // backend has seen one request, the valid one.
    Screen::setResolution(0, 720, false);
    Screen::setResolution(1370, -1, false);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "cannot switch to 0 x 720"));
    EXPECT_EQ(h.runtime().system<engine::RenderSystem>().headless()->resolutionRequests().size(), 1u);

    EXPECT_EQ(Screen::targetFrameRate(), -1);
    Screen::setTargetFrameRate(120);
    EXPECT_EQ(Screen::targetFrameRate(), 120);
}

// Settings belong to a scene, so a newly loaded scene starts from defaults: fog off and density
// 0.01 rather than the 0.05 set in the first scene.
TEST(RenderSettings, EachSceneHasItsOwnAtmosphere) {
    engine::testing::Harness h;
    h.runtime().scenes().registerScene("Play", [](engine::Scene&) { return true; });
    auto skybox = std::make_shared<engine::Material>("Skybox/Procedural");
    RenderSettings& menu = RenderSettings::active();
    menu.setFog(true);
    menu.setFogColor(Color::red());
    menu.setFogDensity(0.05f);
    menu.setAmbientLight(Color::blue());
    menu.setSkybox(skybox);
    EXPECT_EQ(&RenderSettings::of(h.scene()), &menu);
    EXPECT_EQ(RenderSettings::active().fogDensity(), 0.05f);

    h.runtime().scenes().loadScene("Play");
    // Loading takes effect during the step. After it the reference taken from the first scene must
    // not be used, since those settings are gone.
    h.step();
    ASSERT_EQ(h.scene().name(), "Play");
    RenderSettings& play = RenderSettings::active();
    EXPECT_FALSE(play.fog());
    EXPECT_EQ(play.fogDensity(), 0.01f);
    EXPECT_EQ(play.fogMode(), engine::FogMode::ExponentialSquared);
    EXPECT_EQ(play.skybox(), nullptr);
    // A count of 1 means that the local variable is the last owner of the skybox.
    EXPECT_EQ(skybox.use_count(), 1) << "the old scene's settings went with it";
}

// A name that was never set and a name set to null read the same: null. Setting a name that is in
// use replaces its texture.
TEST(Shader, GlobalTexturesAreSetClearedAndReplacedByName) {
    engine::testing::Harness h;
    EXPECT_EQ(engine::Shader::globalTexture("_MaskTex"), nullptr);
    auto mask = std::make_shared<engine::Texture2D>(2, 2);
    engine::Shader::setGlobalTexture("_MaskTex", mask);
    EXPECT_EQ(engine::Shader::globalTexture("_MaskTex"), mask);
    engine::Shader::setGlobalTexture("_MaskTex", engine::Texture2D::whiteTexture());
    EXPECT_EQ(engine::Shader::globalTexture("_MaskTex"), engine::Texture2D::whiteTexture());
    engine::Shader::setGlobalTexture("_MaskTex", nullptr);
    EXPECT_EQ(engine::Shader::globalTexture("_MaskTex"), nullptr);
}

}  // namespace
