// The fog zone: it blends the atmosphere once a source is on, again on every change while one is on, never undoes a
// blend when the sources go off, and skips zones whose texts do not read.

#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "engine/testing/Harness.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/level/PlayMapBuild.h"
#include "play/mechanisms/Fog.h"

namespace {

using engine::Color;
using level::Output;

// Drives a fog zone through its two sources and reads the result from the active render settings,
// which are shared by whatever code asks for them. A zone is built with its colours and its
// density and time texts, then wire() raises the loader's signal, which makes the zone listen to
// the sources and evaluate them once. After that each publish on a source can start a blend. With
// the default time text of "0" the new values are there as soon as publish returns, so those tests
// need no step.
class FogZoneTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    Output* a = nullptr;
    Output* b = nullptr;

    void SetUp() override {
        a = &h.createObject("A").addComponent<Output>();
        b = &h.createObject("B").addComponent<Output>();
        // The settings are reached through a static accessor, so density and colour are put back
        // to a known start before each test.
        settings().setFogDensity(0.0f);
        settings().setFogColor(Color::black());
    }

    play::Fog& zone(const std::string& density = "0.05", const std::string& time = "0") {
        engine::GameObject& object = h.createObject("Fog");
        Output& node = object.addComponent<Output>();
        auto& data = object.addComponent<level::ObjDataSave>();
        // The node, its two sources and the texts are filled in before the Fog component is added.
        data.ThisImout = &node;
        node.output1 = {a, b};
        data.FogColor = Color::red();
        data.LighetColor = Color::green();
        data.ScyBoxColor = Color::blue();
        data.FogDistans = density;
        data.FogLerpSpeed = time;
        return object.addComponent<play::Fog>();
    }
    static engine::RenderSettings& settings() { return engine::RenderSettings::active(); }
    static void wire() { play::PlayMapBuild::eventSignature.raise(); }
};

TEST_F(FogZoneTest, NothingHappensUntilASourceIsOnAndTurningItOffKeepsTheBlend) {
    zone();
    wire();
    EXPECT_EQ(settings().fogDensity(), 0.0f) << "sources off at load";
    a->publish(true);
    EXPECT_EQ(settings().fogDensity(), 0.05f);
    EXPECT_EQ(settings().fogColor(), Color::red());
    a->publish(false);
    EXPECT_EQ(settings().fogDensity(), 0.05f) << "turning off never undoes the blend";
}

TEST_F(FogZoneTest, ASourceOnAtWiringBlendsAtOnceAndEveryChangeWhileOneIsOnBlendsAgain) {
    a->boolOutput = true;
    zone();
    wire();
    EXPECT_EQ(settings().fogDensity(), 0.05f) << "evaluated once when wired";
    // Moves the density away from the zone's 0.05 by hand, so that a second blend can be told from
    // the first one still standing.
    settings().setFogDensity(0.5f);
    b->publish(false);
    EXPECT_EQ(settings().fogDensity(), 0.05f) << "a change of the other source while one is on";
}

TEST_F(FogZoneTest, ABlendTimeSpreadsTheChange) {
    zone("1", "2");
    wire();
    a->publish(true);
    // The blend takes 2 s: after 1 s the density lies strictly between 0 and 1, and after 2.1 s it
    // is exactly 1.
    h.runFor(1.0f);
    EXPECT_GT(settings().fogDensity(), 0.0f);
    EXPECT_LT(settings().fogDensity(), 1.0f);
    h.runFor(1.1f);
    EXPECT_EQ(settings().fogDensity(), 1.0f);
}

TEST_F(FogZoneTest, TextsThatDoNotReadSkipTheBlendWithAWarning) {
    // Either text can spoil the blend. A decimal comma, an empty text, NaN and Infinity are
    // refused just like plain words.
    const std::pair<const char*, const char*> cases[] = {{"thick", "1"}, {"", "1"},    {"0.05", "soon"},
                                                         {"1,5", "1"},   {"NaN", "1"}, {"0.05", "Infinity"}};
    for (const auto& [density, time] : cases) {
        SCOPED_TRACE(std::string(density) + " / " + time);
        play::Fog& fog = zone(density, time);
        wire();
        a->publish(true);
        EXPECT_EQ(settings().fogDensity(), 0.0f);
        EXPECT_TRUE(h.logged(engine::LogKind::Warning, "is not a number; no blend"));
        // The source goes off and the zone is destroyed, with a step to carry that out, so the
        // next case starts with a source that is off and no older zone listening.
        a->publish(false);
        engine::destroy(&fog.gameObject());
        h.step();
    }
}

TEST_F(FogZoneTest, ADestroyedZoneLeavesItsSourcesAndTheLoader) {
    play::Fog& fog = zone();
    // Counted after the zone is made but before it is wired, because the handler on the source is
    // added by the wiring.
    const std::size_t sourceHandlers = a->_OutputEvent.size();
    wire();
    EXPECT_EQ(a->_OutputEvent.size(), sourceHandlers + 1);
    engine::destroy(&fog.gameObject());
    h.step();
    EXPECT_EQ(a->_OutputEvent.size(), sourceHandlers);
    a->publish(true);
    // Wiring with the source on would blend at once if the destroyed zone still heard the loader,
    // so this covers the loader's signal as the publish covers the source.
    wire();
    EXPECT_EQ(settings().fogDensity(), 0.0f);
}

}  // namespace
