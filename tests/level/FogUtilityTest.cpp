// The atmosphere blend: four shared blends, set at once for time 0, a new blend replacing a running one.

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Harness.h"
#include "level/atmosphere/FogUtility.h"

namespace leveltest {
namespace {

using engine::Color;
using level::FogUtility;

// The blend writes to the active render settings, which are not part of the fixture, so SetUp puts
// them in a known state before each test: black fog and ambient light, zero density and a white
// tint. Each value then has a clear direction to move in.
class FogBlend : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>("Skybox");

    void SetUp() override {
        sky->setColor("_Tint", Color::white());
        engine::RenderSettings& s = settings();
        s.setFogColor(Color::black());
        s.setFogDensity(0);
        s.setAmbientLight(Color::black());
    }
    engine::RenderSettings& settings() { return engine::RenderSettings::active(); }
};

void expectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(FogBlend, TimeZeroSetsAllFourValuesAtOnce) {
    // No step runs between the call and the checks, so a time of 0 has to write the values within
    // the call itself.
    EXPECT_TRUE(FogUtility::FogLerp(sky, Color::red(), Color::green(), Color::blue(), 0.05f, 0));
    expectColor(settings().fogColor(), Color::red());
    expectColor(settings().ambientLight(), Color::green());
    expectColor(sky->getColor("_Tint"), Color::blue());
    EXPECT_EQ(settings().fogDensity(), 0.05f);
}

TEST_F(FogBlend, ABlendRunsOverItsTimeAndEndsExactly) {
    FogUtility::FogLerp(sky, Color::red(), Color::green(), Color::blue(), 1.0f, 2.0f);
    h.runFor(1.0f);
    float density = settings().fogDensity();
    // One second into a two-second blend the density lies strictly between its ends. Red rises in
    // the fog, which starts black, and falls in the tint, which goes from white to blue.
    EXPECT_GT(density, 0.0f);
    EXPECT_LT(density, 1.0f);
    EXPECT_GT(settings().fogColor().r, 0.0f);
    EXPECT_LT(sky->getColor("_Tint").r, 1.0f);
    // Brings the total to 2.1 seconds, just past the end, so that the last frame is included
    // whatever the frame length adds. The exact comparison below requires the final value to be
    // the target itself.
    h.runFor(1.1f);
    EXPECT_EQ(settings().fogDensity(), 1.0f);
    expectColor(settings().fogColor(), Color::red());
    expectColor(settings().ambientLight(), Color::green());
    expectColor(sky->getColor("_Tint"), Color::blue());
}

TEST_F(FogBlend, ANewBlendStartsWhereTheRunningOneStoodAndReplacesIt) {
    FogUtility::FogLerp(sky, Color::red(), Color::green(), Color::blue(), 1.0f, 2.0f);
    h.runFor(1.0f);
    float reached = settings().fogDensity();
    FogUtility::FogLerp(sky, Color::white(), Color::white(), Color::white(), 0.5f, 2.0f);
    h.step();
    float next = settings().fogDensity();
    EXPECT_LT(std::abs(next - reached), 0.05f) << "no jump back to the start or on to the old end";
    // The new target is 0.5, so the density falls from here as long as the first blend had climbed
    // past 0.5 in its first second.
    EXPECT_LT(next, reached) << "heading for the new value";
    // Runs past the end of both blends. Had the old one survived, it would have finished meanwhile
    // and driven the density towards 1 instead of 0.5.
    h.runFor(2.1f);
    EXPECT_EQ(settings().fogDensity(), 0.5f) << "the old blend writes nothing any more";
    expectColor(settings().fogColor(), Color::white());
}

TEST_F(FogBlend, TimeZeroStopsARunningBlend) {
    FogUtility::FogLerp(sky, Color::red(), Color::green(), Color::blue(), 1.0f, 2.0f);
    h.runFor(0.5f);
    FogUtility::FogLerp(sky, Color::black(), Color::black(), Color::white(), 0.01f, 0);
    // The stopped blend had 1.5 seconds left; running 2 covers them, so a leftover write would
    // replace the values set at once.
    h.runFor(2.0f);
    EXPECT_EQ(settings().fogDensity(), 0.01f);
    expectColor(settings().fogColor(), Color::black());
    expectColor(sky->getColor("_Tint"), Color::white());
}

TEST_F(FogBlend, WithoutASkyboxTheOtherThreeStillBlend) {
    // The null skybox leaves out the tint alone. Time 0 lets the results be read without a step.
    FogUtility::FogLerp(nullptr, Color::red(), Color::green(), Color::blue(), 0.2f, 0);
    expectColor(settings().fogColor(), Color::red());
    EXPECT_EQ(settings().fogDensity(), 0.2f);
}

}  // namespace
}  // namespace leveltest
