/*
 * Draws one complete scene, writes the screen to a PNG, loads it again and compares chosen pixels
 * with colours worked out by hand. SetUp builds two separate views: the main camera sees the cube,
 * the wall and a textured quad, while a second camera fills that quad's texture. Expected colours
 * come from fogged(), fed with the distance that distanceTo() finds for the pixel, so a change to
 * the fog or a position in SetUp must be matched in the expectations.
 */
#include <memory>
#include <string>
#include <vector>

#include <stb_image.h>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/gl/Screenshot.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::PrimitiveType;
using engine::RenderTexture;
using engine::Vector3;

// Splits the scene between the cameras: the main one draws everything but this layer, the viewer
// nothing but it.
constexpr int kViewLayer = 8;
const Color kFog(0.3f, 0.3f, 0.5f, 1);
constexpr float kFogEnd = 40.0f;

// Linear fog starting at distance 0. At 10 the visibility is (40 - 10) / 40 = 0.75, so three
// quarters of the surface's colour remain and a quarter is fog.
Color fogged(Color color, float distance) {
    float visibility = (kFogEnd - distance) / kFogEnd;
    return Color::lerp(kFog, color, visibility);
}

// A lit red cube, a camera drawing a magenta box into a texture shown on a quad, a white wall far behind,
// all in linear fog; the frame is written as a PNG and its pixels checked.
class AcceptanceScene : public gltest::GlScene {
protected:
    void SetUp() override {
        GlScene::SetUp();
        settings().setFog(true);
        settings().setFogMode(engine::FogMode::Linear);
        settings().setFogColor(kFog);
        settings().setFogStartDistance(0);
        settings().setFogEndDistance(kFogEnd);
        settings().setAmbientLight(Color(0.25f, 0.25f, 0.25f, 1));

        main = &camera("main", {0, 0, -6}, Color::black());
        main->setCullingMask(~(1 << kViewLayer));
        engine::Light& sun = h.createObject("sun").addComponent<engine::Light>();
        sun.setType(engine::LightType::Directional);
        // Half from the sun plus 0.25 ambient gives the 0.75 red expected of the cube's front. The
        // sun keeps its default rotation, so turning it would change that number.
        sun.setIntensity(0.5f);

        auto red = std::make_shared<engine::Material>("Standard");
        red->setColor(Color::red());
        shape("cube", PrimitiveType::Cube, {-1.5f, 0, 0}, red);
        // The camera stands at z = -6, so the wall is 20 ahead: half of the fog's range.
        shape("wall", PrimitiveType::Quad, {0, 0, 14}, unlit(Color::white()), {100, 100, 1});

        view = std::make_shared<RenderTexture>(128, 128, 24);
        Camera& viewer = camera("viewer", {0, 50, 0}, Color::green());
        viewer.setTargetTexture(view);
        viewer.setCullingMask(1 << kViewLayer);
        // A unit cube centred 2.5 ahead of the viewer, so its face is 2 away.
        shape("subject", PrimitiveType::Cube, {0, 50, 2.5f}, unlit(Color::magenta()), {1, 1, 1})
            .gameObject()
            .setLayer(kViewLayer);
        auto screen = unlit(Color::white());
        screen->setMainTexture(view);
        shape("screen", PrimitiveType::Quad, {1.5f, 0, 0}, screen, {2, 2, 1});
    }

    // The expected colour at a screen pixel lying on a surface z = surfaceZ in the world.
    float distanceTo(int x, int y, float surfaceZ) {
        // The third coordinate is the depth from the camera along its view, not a world z. Half a
        // pixel is added to aim at the pixel's centre. The result is the straight distance to the
        // point, which grows towards the screen's edges even on a flat wall.
        Vector3 onSurface = main->screenToWorldPoint({x + 0.5f, y + 0.5f, surfaceZ - main->transform().position().z});
        return (onSurface - main->transform().position()).magnitude();
    }

    Camera* main = nullptr;
    std::shared_ptr<RenderTexture> view;
};

TEST_F(AcceptanceScene, TheScreenshotShowsTheCubeTheFoggedWallAndTheTextureOnTheQuad) {
    h.steps(3);
    const std::string path = std::string(CELLGATE_BINARY_DIR) + "/tests/engine_gl/acceptance.png";
    ASSERT_TRUE(engine::gl::Screenshot::writePng(path, kWidth, kHeight, backend().readScreen()));
    int width = 0, height = 0, channels = 0;
    // Asks for four channels whatever the file holds, so the buffer is always width * height * 4
    // bytes; channels receives the file's own count and isn't needed.
    unsigned char* loaded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    std::vector<unsigned char> png(loaded, loaded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(loaded);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    auto shot = [&](int x, int y) {  // from the bottom-left; the file starts at the top
        // Flips the row: y = 0 reads the file's last row, height - 1.
        std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return engine::Color32(png[at], png[at + 1], png[at + 2], png[at + 3]);
    };

    // The unit cube is centred on z = 0, so its front face lies at -0.5.
    Vector3 cubeFace = main->worldToScreenPoint({-1.5f, 0, -0.5f});
    int cx = static_cast<int>(cubeFace.x), cy = static_cast<int>(cubeFace.y);
    EXPECT_TRUE(gltest::near(shot(cx, cy), fogged(Color::red() * 0.75f, distanceTo(cx, cy, -0.5f))))
        << "the cube, lit and slightly fogged";

    EXPECT_TRUE(gltest::near(shot(5, kHeight - 5), fogged(Color::white(), distanceTo(5, kHeight - 5, 14))))
        << "the wall behind, half in fog";

    Vector3 quad = main->worldToScreenPoint({1.5f, 0, 0});
    int qx = static_cast<int>(quad.x), qy = static_cast<int>(quad.y);
    float subject = 2.0f;  // the viewer to the subject's face, along its axis
    // The subject is fogged twice: by 2 units when the viewer draws it into the texture, a
    // visibility of 0.95, then by the quad's distance from the main camera.
    EXPECT_TRUE(gltest::near(shot(qx, qy), fogged(fogged(Color::magenta(), subject), distanceTo(qx, qy, 0))))
        << "the middle of the texture: the subject";
    // The quad reaches 1 unit from its middle, so 0.85 is still on it but clear of the subject.
    // The viewer's background takes no fog of its own, only that of the quad.
    Vector3 corner = main->worldToScreenPoint({1.5f + 0.85f, 0.85f, 0});
    int kx = static_cast<int>(corner.x), ky = static_cast<int>(corner.y);
    EXPECT_TRUE(gltest::near(shot(kx, ky), fogged(Color::green(), distanceTo(kx, ky, 0))))
        << "near its corner: the viewer's background";
}

}  // namespace
