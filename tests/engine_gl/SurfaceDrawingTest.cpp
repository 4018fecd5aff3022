/*
 * Draws small scenes through the GL backend and compares single pixels of the finished frame with
 * colours worked out by hand. The fixture sets up a camera with a blue background; a test then
 * adds shapes, materials and lights, calls h.step() to draw a frame, and reads it back with
 * centre() and pixel(). Materials and lights stay in the scene between steps, so several tests
 * change one and check that the next frame shows it. The expected values follow from the positions
 * and intensities used, so moving the camera, a shape or a light means working them out again.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::LightType;
using engine::Material;
using engine::PrimitiveType;
using engine::Vector3;

class SurfaceDrawing : public gltest::GlScene {
protected:
    void SetUp() override {
        GlScene::SetUp();
        // The camera stands 3 units from the origin on the -Z side and looks along +Z. A unit cube
        // at the origin has its near face at z = -0.5, and a blue pixel normally means that no
        // surface covers that spot.
        camera("eye", {0, 0, -3}, Color(0, 0, 1, 1));
    }
    // Standard is a lit shader, so what ends up on screen depends on the ambient light and the
    // lights of the scene, unlike with unlit().
    static std::shared_ptr<Material> lit(Color color) {
        auto material = std::make_shared<Material>("Standard");
        material->setColor(color);
        return material;
    }
    // Adds a new object with its own light, which keeps lighting later frames until it is
    // disabled. A test that tries several lights in turn has to switch the previous one off.
    engine::Light& light(LightType type, Vector3 position, Vector3 euler, float intensity, float range = 10) {
        engine::GameObject& object = h.createObject("light");
        object.transform().setPosition(position);
        object.transform().setEulerAngles(euler);
        engine::Light& l = object.addComponent<engine::Light>();
        l.setType(type);
        l.setIntensity(intensity);
        l.setRange(range);
        return l;
    }
};

TEST_F(SurfaceDrawing, AnUnlitCubeShowsItsColourOverTheBackground) {
    shape("cube", PrimitiveType::Cube, {0, 0, 0}, unlit(Color(1, 0.5f, 0, 1)));
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(1, 0.5f, 0, 1)));
    EXPECT_TRUE(gltest::near(pixel(2, 2), Color(0, 0, 1, 1))) << "the corner shows the background";
}

TEST_F(SurfaceDrawing, TheMainTextureLiesOnTheQuadAsItsPixelsGo) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->setPixels({Color::red(), Color::green(), Color::blue(), Color::white()});  // bottom row first
    // Point filtering keeps the four texels as flat blocks; blending between neighbours would
    // shift the sampled colours.
    texture->setFilterMode(engine::FilterMode::Point);
    texture->apply();
    auto material = unlit(Color::white());
    material->setMainTexture(texture);
    // The quad is centred on the camera's axis, so the four quarter points of the screen fall into
    // four different texels.
    shape("poster", PrimitiveType::Quad, {0, 0, 0}, material, {4, 4, 1});
    h.step();
    // The texture's bottom row is expected at the low y, so pixel() counts rows upwards.
    EXPECT_TRUE(gltest::near(pixel(kWidth / 4, kHeight / 4), Color::red()));
    EXPECT_TRUE(gltest::near(pixel(3 * kWidth / 4, kHeight / 4), Color::green()));
    EXPECT_TRUE(gltest::near(pixel(kWidth / 4, 3 * kHeight / 4), Color::blue()));
    EXPECT_TRUE(gltest::near(pixel(3 * kWidth / 4, 3 * kHeight / 4), Color::white()));

    // This changes the texture's own pixels, and the drawn picture follows after apply(). The step
    // in between shows that drawing a frame does not apply the change by itself.
    texture->setPixel(0, 0, Color::black());
    h.step();
    EXPECT_TRUE(gltest::near(pixel(kWidth / 4, kHeight / 4), Color::red())) << "not applied yet";
    texture->apply();
    h.step();
    EXPECT_TRUE(gltest::near(pixel(kWidth / 4, kHeight / 4), Color::black()));
}

TEST_F(SurfaceDrawing, LitSurfacesTakeTheAmbientLightAndTheLightsReachingThem) {
    // The cube's front face (facing the camera, 2.5 away from it) at the centre of the screen.
    struct Case {
        const char* what;
        LightType type;
        Vector3 position, euler;
        float range;
        float light;  // expected total on the face, ambient 0.2 included
    };
    // The point light at z = -1.5 is 1 unit from the face at z = -0.5. With range 2 that is half
    // the range and a quarter of the intensity arrives: 0.2 + 0.5 * 0.25 = 0.325. With range 1 the
    // face lies exactly at the limit and gets nothing. A turn of 180 degrees about Y points a
    // light along -Z, away from the front face, which leaves the ambient 0.2.
    const Case cases[] = {
        {"directional along +Z", LightType::Directional, {0, 0, 0}, {0, 0, 0}, 10, 0.2f + 0.5f},
        {"directional from behind", LightType::Directional, {0, 0, 0}, {0, 180, 0}, 10, 0.2f},
        {"point one unit off, range 2", LightType::Point, {0, 0, -1.5f}, {0, 0, 0}, 2, 0.2f + 0.5f * 0.25f},
        {"point out of range", LightType::Point, {0, 0, -1.5f}, {0, 0, 0}, 1, 0.2f},
        {"spot aimed at the face", LightType::Spot, {0, 0, -1.5f}, {0, 0, 0}, 2, 0.2f + 0.5f * 0.25f},
        {"spot aimed away", LightType::Spot, {0, 0, -1.5f}, {0, 180, 0}, 2, 0.2f},
    };
    settings().setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    shape("cube", PrimitiveType::Cube, {0, 0, 0}, lit(Color(1, 0.5f, 0.25f, 1)));
    for (const Case& c : cases) {
        engine::Light& l = light(c.type, c.position, c.euler, 0.5f, c.range);
        h.step();
        EXPECT_TRUE(gltest::near(centre(), Color(1, 0.5f, 0.25f, 1) * c.light)) << c.what;
        // Without this the lights of earlier cases would add up and spoil the next total.
        l.setEnabled(false);
    }
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.2f, 0.1f, 0.05f, 1))) << "no lights: ambient alone";
}

TEST_F(SurfaceDrawing, MirroredObjectsAndMeshesWithoutNormalsShowTheirLitFront) {
    settings().setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    light(LightType::Directional, {0, 0, 0}, {0, 0, 0}, 0.5f);
    // A scale of -1 along x reverses the winding of the triangles on screen. Unless the drawing
    // allows for that, front faces would be culled and the far side's inside would show, with a
    // different amount of light.
    engine::MeshRenderer& mirrored = shape("mirrored", PrimitiveType::Cube, {0, 0, 0}, lit(Color::white()), {-1, 1, 1});
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.7f, 0.7f, 0.7f, 1))) << "the front face, not the inside of the back";
    // The cube's front lies at z = -0.5 and would hide the sheet at z = 0. The directional light
    // stays on, so the sheet is also expected at 0.2 + 0.5 = 0.7.
    mirrored.setEnabled(false);

    auto flat = std::make_shared<engine::Mesh>();
    flat->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Both triangles run clockwise as the camera sees them, which makes this side the front. No
    // normals are set, so the direction used for lighting has to come from the triangles.
    flat->setTriangles({0, 1, 2, 0, 2, 3});
    engine::GameObject& sheet = h.createObject("sheet");
    sheet.addComponent<engine::MeshFilter>().setMesh(flat);
    sheet.addComponent<engine::MeshRenderer>().setSharedMaterial(lit(Color::white()));
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(0.7f, 0.7f, 0.7f, 1))) << "lit by the face's own normal";
}

TEST_F(SurfaceDrawing, TransparentQueuesBlendOverWhatIsBehind) {
    shape("cube", PrimitiveType::Cube, {0, 0, 0}, unlit(Color::red()));
    auto veil = unlit(Color(1, 1, 1, 0.5f));
    veil->setRenderQueue(3000);
    // At z = -1 the veil stands between the camera and the cube's front at z = -0.5, and it is
    // large enough to reach the corner pixel too.
    shape("veil", PrimitiveType::Quad, {0, 0, -1}, veil, {4, 4, 1});
    h.step();
    // Half white over red gives (1, 0.5, 0.5); half white over the blue background gives (0.5,
    // 0.5, 1).
    EXPECT_TRUE(gltest::near(centre(), Color(1, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(gltest::near(pixel(2, 2), Color(0.5f, 0.5f, 1, 1)));
}

TEST_F(SurfaceDrawing, TheDissolveCutsTheSurfaceAway) {
    auto body = unlit(Color::red());
    shape("body", PrimitiveType::Cube, {0, 0, 0}, body);
    struct Case {
        float cutoff;
        Color expected;
    };
    // At 0 the body is whole, and at 1 it is gone so that the background shows. The shape uses
    // this same material object, so setting the float is enough to change the next frame.
    for (Case c : {Case{0.0f, Color::red()}, Case{1.0f, Color(0, 0, 1, 1)}}) {
        body->setFloat("_Cutoff", c.cutoff);
        h.step();
        EXPECT_TRUE(gltest::near(centre(), c.expected)) << c.cutoff;
    }
    body->setFloat("_Cutoff", 0.5f);
    h.step();
    int gone = 0;
    // Counts holes among 20 pixels in the middle row. The red body has no blue, so a strong blue
    // value means the background shows through. The exact pattern is left open: there must be at
    // least one hole and at least one pixel of body.
    for (int x = 70; x < 90; ++x) gone += pixel(x, kHeight / 2).b > 128 ? 1 : 0;
    EXPECT_GT(gone, 0) << "half dissolved: holes";
    EXPECT_LT(gone, 20);
}

TEST_F(SurfaceDrawing, APortalShowsItsViewAtScreenPositionsBlendedWithTheClosedImage) {
    auto view = std::make_shared<engine::RenderTexture>(64, 48, 16);
    // The view camera is 100 units above the surface and has nothing in sight, so its texture
    // holds plain green.
    engine::Camera& viewer = camera("view camera", {0, 100, 0}, Color::green());
    viewer.setTargetTexture(view);
    auto surface = std::make_shared<Material>("Custom/Portal");
    surface->setColor(Color::red());
    surface->setMainTexture(view);
    shape("surface", PrimitiveType::Quad, {0, 0, 0}, surface);
    struct Case {
        float cutof;
        Color expected;
    };
    // The value is the share of the closed image: 1 gives the red colour alone, 0 the green view
    // alone, and 0.5 the even mix (0.5, 0.5, 0).
    for (Case c : {Case{1.0f, Color::red()}, Case{0.0f, Color::green()}, Case{0.5f, Color(0.5f, 0.5f, 0, 1)}}) {
        surface->setFloat("_CutofColor", c.cutof);
        h.step();
        EXPECT_TRUE(gltest::near(centre(), c.expected)) << c.cutof;
    }
}

TEST_F(SurfaceDrawing, ATextureIsNotReadWhileItIsDrawnInto) {
    auto loop = std::make_shared<engine::RenderTexture>(32, 32, 24);
    // This camera shares the place of the screen camera and sees the quad that carries its own
    // target. Drawing the quad would mean reading the texture being written, which OpenGL leaves
    // undefined.
    engine::Camera& mirror = camera("mirror", {0, 0, -3}, Color::blue());
    mirror.setTargetTexture(loop);
    auto material = unlit(Color::white());
    material->setMainTexture(loop);
    shape("screen", PrimitiveType::Quad, {0, 0, 0}, material);
    h.steps(2);
    std::vector<Color> out;
    // Has to succeed before out[0] is read, since the vector starts empty.
    ASSERT_TRUE(backend().readPixels(*loop, 16, 16, 1, 1, out));
    EXPECT_TRUE(gltest::near(engine::Color32(out[0]), Color::black())) << "its own picture reads black";
    EXPECT_TRUE(gltest::near(centre(), Color::black())) << "the screen camera sees the texture's picture";
    EXPECT_TRUE(gltest::near(pixel(66, 46), Color::blue())) << "its background, near the quad's corner";
}

}  // namespace
