/*
 * Draws lines, particles and debug shapes in front of a camera five units from the origin and
 * reads the screen back. A step draws one frame, and the later steps in each test show that a
 * moved, cleared or expired overlay is gone from the next picture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

class Overlays : public gltest::GlScene {
protected:
    void SetUp() override {
        GlScene::SetUp();
        eye = &camera("eye", {0, 0, -5}, Color::black());
    }
    engine::Camera* eye = nullptr;
};

TEST_F(Overlays, ALineRendererIsARibbonOfItsColoursAndWidths) {
    engine::LineRenderer& beam = h.createObject("beam").addComponent<engine::LineRenderer>();
    beam.setPositions({{-3, 0, 0}, {3, 0, 0}});
    beam.setStartWidth(0.4f);
    beam.setEndWidth(0.4f);
    beam.setStartColor(Color::red());
    beam.setEndColor(Color::green());
    h.step();
    // The centre is half way along, where red and green meet at 0.5 each.
    EXPECT_TRUE(gltest::near(centre(), Color(0.5f, 0.5f, 0, 1), 6));
    EXPECT_TRUE(gltest::near(pixel(kWidth / 2, kHeight / 2 + 10), Color::black())) << "0.4 wide: 4 pixels";
    EXPECT_GT(pixel(20, kHeight / 2).r, pixel(20, kHeight / 2).g) << "red at the start";

    // The points now count from the object, so moving it up by 1 lifts the ribbon, which reaches
    // only 0.2 to each side, off the centre.
    beam.setUseWorldSpace(false);
    beam.transform().setPosition({0, 1, 0});
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::black())) << "moved up with its object";
}

TEST_F(Overlays, ParticlesShowAsBillboardsWhilePlaying) {
    engine::ParticleSystem& sparks = h.createObject("sparks").addComponent<engine::ParticleSystem>();
    sparks.setStartColor(Color::red());
    sparks.setStartSize(0.6f);
    sparks.transform().setPosition({0, -0.3f, 0});
    h.runFor(0.4f);
    int lit = 0;
    // Scans 16 rows of the middle column, since the random directions leave the exact place of a
    // particle open.
    for (int y = kHeight / 2 - 8; y < kHeight / 2 + 8; ++y) lit += pixel(kWidth / 2, y).r > 100 ? 1 : 0;
    EXPECT_GT(lit, 3) << "the first particles rise from the emitter";
    EXPECT_EQ(pixel(kWidth / 2, kHeight / 2).g, 0);

    // Clearing matters here: stopping the emission alone would let living particles be drawn until
    // their lifetime ends.
    sparks.stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::black()));
}

TEST_F(Overlays, DebugShapesShowOverTheSceneOnScreenOnly) {
    shape("wall", PrimitiveType::Cube, {0, 0, 0}, unlit(Color::blue()));
    // A second camera at the same place draws the same wall into a texture, so any difference at
    // the centre comes from the debug shapes.
    auto view = std::make_shared<engine::RenderTexture>(32, 32, 24);
    engine::Camera& other = camera("other", {0, 0, -5});
    other.setTargetTexture(view);
    engine::DebugDraw::solidBox({0, 0, 2}, {0.5f, 0.5f, 0.5f}, Color::yellow());
    // The line passes at y 1, above the wall's top at 0.5; the last argument keeps it for one
    // second.
    engine::DebugDraw::line({-3, 1, 0}, {3, 1, 0}, Color::green(), 1.0f);
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::yellow())) << "behind the wall, yet on top";
    EXPECT_TRUE(gltest::near(texel(*view, 16, 16), Color::blue())) << "a render texture has none";
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::blue())) << "the box lasted one frame";
    int green = 0;
    // Only valid once the yellow box is gone, as yellow has full green too. The wall is pure blue
    // and adds nothing.
    for (int y = 0; y < kHeight; ++y) green += pixel(kWidth / 2, y).g > 200 ? 1 : 0;
    EXPECT_GE(green, 1) << "the line lasts a second";
}

}  // namespace
