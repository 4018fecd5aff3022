// The lamp: the start-up flicker of three lit and two dark phases, the off switch that goes dark at once, the
// silent static unwired lamp, and the dimming of strong glow lights around it.

#include <memory>
#include <string>
#include <vector>

#include "ActuatorFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "play/mechanisms/LighetControl.h"

namespace playtest {
namespace {

// Drives a lamp built in code through its input and records which material it shows frame by
// frame. lamp() builds the object, wire() must run before a test publishes on the shared output,
// and phases() then steps the harness and samples the look. glow is replaced by each lamp() call,
// so phases() can judge only the lamp built last. The final test leaves the input out and measures
// what a new lamp does to the lights around it.
class LighetControlTest : public ActuatorFixture {
protected:
    // The lamp templates hold the lit look in offMaterial and the dark look in onMaterial.
    std::shared_ptr<engine::Material> litLook = std::make_shared<engine::Material>("Lit");
    std::shared_ptr<engine::Material> darkLook = std::make_shared<engine::Material>("Dark");
    engine::AudioClipRef sound = clip("Buzz");
    engine::GameObject* glow = nullptr;

    void SetUp() override {
        ActuatorFixture::SetUp();
        engine::Random::initState(7);
    }

    play::LighetControl& lamp(const std::vector<level::Output*>& socket0) {
        engine::GameObject& object = mechanism("Lamp", socket0);
        object.addComponent<engine::AudioSource>();
        auto& made = object.addComponent<play::LighetControl>();
        made.meshRenderer = &object.addComponent<engine::MeshRenderer>();
        made.offMaterial = litLook;
        made.onMaterial = darkLook;
        made.Sound = sound;
        glow = &h.createObject("Light", &object.transform());
        made.lightObject = glow;
        // Activation comes last, so that it finds the renderer, both materials, the sound and the
        // light already set.
        object.setActive(true);
        return made;
    }

    // The looks the lamp shows over `seconds`, one entry per change, in small frames.
    std::vector<std::string> phases(const play::LighetControl& l, float seconds) {
        std::vector<std::string> seen;
        auto look = [&] {
            const auto material = l.meshRenderer->sharedMaterial();
            std::string name = material == litLook ? "lit" : material == darkLook ? "dark" : "none";
            EXPECT_EQ(glow->activeSelf(), name == "lit") << "the light follows the look";
            return name;
        };
        // The first sample is taken before any frame runs. It keeps seen.back() valid in the loop
        // and shows whether a publish just before the call has already changed the look.
        seen.push_back(look());
        // The frames are kept short because a phase that begins and ends between two samples would
        // not be recorded.
        for (float t = 0; t < seconds; t += 0.002f) {
            h.step(0.002f);
            if (look() != seen.back()) seen.push_back(look());
        }
        return seen;
    }
};

TEST_F(LighetControlTest, SwitchedOnItFlickersThreeLitAndTwoDarkPhasesAndStaysLit) {
    // Several seeds show that the count and order of phases do not depend on the random numbers
    // drawn.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        engine::Random::initState(seed);
        // The output is set to off before the lamp exists, so the run starts dark and the later
        // publish is a real change. The previous seed's round left it on.
        a->boolOutput = false;
        play::LighetControl& l = lamp({a});
        wire();
        EXPECT_EQ(phases(l, 0.2f), std::vector<std::string>({"dark"}));
        a->publish(true);
        EXPECT_EQ(phases(l, 1.0f), std::vector<std::string>({"lit", "dark", "lit", "dark", "lit"}));
        // The old lamp is removed and a frame run before the next seed, since every round wires
        // its lamp to the same output.
        engine::destroy(&l.gameObject());
        h.step();
    }
}

TEST_F(LighetControlTest, SwitchedOffMidFlickerItGoesDarkAndStaysDark) {
    play::LighetControl& l = lamp({a});
    wire();
    a->publish(true);
    h.step(0.002f);
    h.step(0.002f);
    h.step();
    // Sounds made up to this point are set aside, so the check below counts just the one from
    // switching off. A flicker that went on sounding would push the count higher.
    const int before = plays(sound);
    a->publish(false);
    EXPECT_EQ(phases(l, 1.0f), std::vector<std::string>({"dark"}));
    EXPECT_EQ(plays(sound), before + 1) << "the switch sounds";
}

TEST_F(LighetControlTest, AnUnwiredLampIsStaticSilentAndLit) {
    play::LighetControl& l = lamp({});
    wire();
    EXPECT_TRUE(engine::RenderSystem::current().isStatic(l.gameObject()));
    EXPECT_FALSE(l.audioSource->enabled());
    // Just the last phase is compared, so this check leaves open what the lamp shows on its way to
    // being lit.
    EXPECT_EQ(phases(l, 1.0f).back(), "lit");
    EXPECT_EQ(plays(sound), 0);
}

TEST_F(LighetControlTest, StrongGlowLightsNearbyLoseThreeOfTheirRangeOnce) {
    struct Case {
        std::string name;
        float distance;
        float range;
        float after;
    };
    // A range of 10 at distance 5 drops to 7, and 8 at 7.4 drops to 5. A range of 7 is left alone,
    // as are the light 9 units away and the one whose name ends in 2.
    const std::vector<Case> cases = {
        {"Lighet1Glow", 5.0f, 10.0f, 7.0f},   {"Lighet1Glow", 5.0f, 7.0f, 7.0f}, {"Lighet1Glow", 9.0f, 10.0f, 10.0f},
        {"Lighet1Glow2", 5.0f, 10.0f, 10.0f}, {"Lighet1Glow", 7.4f, 8.0f, 5.0f},
    };
    std::vector<engine::Light*> lights;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::GameObject& object = h.createObject(cases[i].name);
        // Spread round the lamp so that each glow stands only at its own distance.
        object.transform().setPosition(engine::Quaternion::euler(0, 60.0f * static_cast<float>(i), 0) *
                                       engine::Vector3(0, 0, cases[i].distance));
        object.addComponent<engine::SphereCollider>().setRadius(0.1f);
        engine::GameObject& bulb = h.createObject("Bulb", &object.transform());
        lights.push_back(&bulb.addComponent<engine::Light>());
        lights.back()->setRange(cases[i].range);
    }
    lamp({});
    h.step();
    h.step();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name + " at " + std::to_string(cases[i].distance));
        EXPECT_EQ(lights[i]->range(), cases[i].after);
    }
}

}  // namespace
}  // namespace playtest
