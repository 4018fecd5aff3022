// The camera effects following the options, the opening vignette, and the full-screen effect's parameters.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/settings/Settings.h"

namespace playtest {
namespace {

using play::MobilePostProcessing;
using play::PostEffectEdit;
using play::Settings;

// Runs the applier in a loaded scene against a preference store held in memory. A test writes an
// option, raises that option's event and then reads the effect on the camera.
class CameraEffects : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        // The pointer is taken before ownership moves to the preferences, so tests can keep
        // writing to the store; it must not be used once they let go of it.
        store = memory.get();
        engine::prefs::Preferences::install(h.runtime(), std::move(memory));
        // Both scenes are built alike, so any difference in how the applier behaves comes from the
        // scene's name.
        for (const char* name : {"Building", "Play"})
            h.runtime().scenes().registerScene(name, [this](engine::Scene& scene) {
                build(scene);
                return true;
            });
    }

    // A player camera with bloom, anti-aliasing, the full-screen effect and the applier.
    static void build(engine::Scene& scene) {
        engine::GameObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        auto& effects = camera.addComponent<PostEffectEdit>();
        effects.cam = &camera.addComponent<engine::Camera>();
        effects._Bloom = &camera.addComponent<engine::Bloom>();
        effects._AntiAliasing = &camera.addComponent<engine::AntiAliasing>();
        effects.PostProcessing = &camera.addComponent<MobilePostProcessing>();
    }

    PostEffectEdit& load(const char* scene) {
        // The applier is fetched from its static instance, which has to be set by the time
        // loadScene returns. Loading another scene replaces it, so a reference from an earlier
        // load should not be used afterwards.
        h.runtime().scenes().loadScene(scene);
        return *PostEffectEdit::postEffectEdit;
    }
};

TEST_F(CameraEffects, EachOptionReachesItsEffectWhenItsEventIsRaised) {
    PostEffectEdit& e = load("Play");
    store->setInt("Bloom", 0);
    store->setInt("AntiAliasing", 0);
    store->setInt("ChromaticAberration", 1);
    store->setInt("Fov", 75);
    Settings::_Bloom.raise();
    Settings::_AntiAliasing.raise();
    Settings::_ChromaticAberration.raise();
    Settings::_Fov.raise();
    EXPECT_FALSE(e._Bloom->enabled());
    EXPECT_FALSE(e._AntiAliasing->enabled());
    EXPECT_TRUE(e.PostProcessing->ChromaticAberration);
    EXPECT_EQ(e.cam->fieldOfView(), 75.0f);

    // Every switch is now turned the other way, so an effect that merely kept its default would
    // fail one of the two halves. The bloom values are compared exactly because they are passed on
    // unscaled.
    store->setInt("Bloom", 1);
    store->setFloat("BloomSoftKnee", 0.17f);
    store->setFloat("BloomRadius", 3.6f);
    store->setFloat("BloomIntensity", 1.5f);
    store->setInt("AntiAliasing", 1);
    store->setInt("ChromaticAberration", 0);
    Settings::_Bloom.raise();
    Settings::_AntiAliasing.raise();
    Settings::_ChromaticAberration.raise();
    EXPECT_TRUE(e._Bloom->enabled());
    EXPECT_EQ(e._Bloom->softKnee(), 0.17f);
    EXPECT_EQ(e._Bloom->radius(), 3.6f);
    EXPECT_EQ(e._Bloom->intensity(), 1.5f);
    EXPECT_TRUE(e._AntiAliasing->enabled());
    EXPECT_FALSE(e.PostProcessing->ChromaticAberration);
}

TEST_F(CameraEffects, MissingEffectsAreSkipped) {
    PostEffectEdit& e = load("Play");
    engine::GameObject& camera = e.gameObject();
    const float fov = camera.getComponent<engine::Camera>()->fieldOfView();
    MobilePostProcessing& effect = *camera.getComponent<MobilePostProcessing>();
    // Halfway is neither the dark start of 1 nor the open end of 0.01, so both the darkening and
    // the tween would show if they still reached this effect.
    effect.VignetteAmount = 0.5f;
    // Only the applier's references are cleared; the components stay on the camera, which is why
    // the checks below fetch them from there.
    e.cam.reset();
    e._Bloom.reset();
    e._AntiAliasing.reset();
    e.PostProcessing.reset();
    store->setInt("Bloom", 0);
    store->setInt("AntiAliasing", 0);
    store->setInt("ChromaticAberration", 1);
    // Ten degrees off the current angle, so that writing the option to the camera could not pass
    // unnoticed.
    store->setInt("Fov", static_cast<int>(fov) + 10);
    Settings::_Bloom.raise();
    Settings::_AntiAliasing.raise();
    Settings::_ChromaticAberration.raise();
    Settings::_Fov.raise();
    e.StartVenetca();
    h.runFor(1.0f);
    // The effects still on the camera but no longer the applier's are left as they were.
    EXPECT_TRUE(camera.getComponent<engine::Bloom>()->enabled());
    EXPECT_TRUE(camera.getComponent<engine::AntiAliasing>()->enabled());
    EXPECT_FALSE(effect.ChromaticAberration);
    EXPECT_EQ(camera.getComponent<engine::Camera>()->fieldOfView(), fov);
    EXPECT_EQ(effect.VignetteAmount, 0.5f) << "the opening neither darkened nor tweened an effect it lost";
    // Reading the log catches a handler or tween that failed without changing any of the values
    // above.
    for (const engine::LogMessage& message : h.logs())
        EXPECT_TRUE(message.kind != engine::LogKind::Exception && message.kind != engine::LogKind::Error)
            << message.text;
}

TEST_F(CameraEffects, ThePictureStartsDarkAndOpensByItselfOnlyInTheEditor) {
    PostEffectEdit& play = load("Play");
    EXPECT_EQ(play.PostProcessing->VignetteAmount, 1.0f);
    EXPECT_EQ(play.PostProcessing->VignetteSoftness, 1.0f);
    h.runFor(1.0f);
    EXPECT_EQ(play.PostProcessing->VignetteAmount, 1.0f) << "play opens it from its loader";

    PostEffectEdit& building = load("Building");
    MobilePostProcessing& effect = *building.PostProcessing;
    // Halfway through the 3 s opening, the amount must be strictly between its two ends.
    h.runFor(1.5f);
    EXPECT_LT(effect.VignetteAmount, 1.0f);
    EXPECT_GT(effect.VignetteAmount, 0.01f);
    // At 1.5 + 1.6 = 3.1 s the amount has arrived, while the softness, which takes 9 s, is still
    // on its way.
    h.runFor(1.6f);
    EXPECT_EQ(effect.VignetteAmount, 0.01f) << "the amount opens in 3 s";
    EXPECT_GT(effect.VignetteSoftness, 0.01f);
    // 3.1 + 6 = 9.1 s, just past the end of the softness tween.
    h.runFor(6.0f);
    EXPECT_EQ(effect.VignetteSoftness, 0.01f) << "the softness in 9 s";
}

TEST_F(CameraEffects, DestroyedTheApplierHearsNoMore) {
    PostEffectEdit& e = load("Play");
    // One of the two listeners is the applier's own; the other outlives it, which is why the
    // counts below fall to 1 and not to 0.
    EXPECT_EQ(Settings::_Fov.size(), 2u);
    // Two appliers have existed by the time the counts are read, one replaced by this load and one
    // destroyed outright. A listener left behind by either would raise a count above 1.
    h.runtime().scenes().loadScene("Building");
    h.runtime().destroy(&PostEffectEdit::postEffectEdit->gameObject());
    h.step();
    (void)e;
    EXPECT_EQ(Settings::_Fov.size(), 1u);
    EXPECT_EQ(Settings::_Bloom.size(), 1u);
    EXPECT_EQ(Settings::_AntiAliasing.size(), 1u);
    EXPECT_EQ(Settings::_ChromaticAberration.size(), 1u);
    // Raising the event once more shows that the remaining listener copes without an applier.
    Settings::_Fov.raise();
}

// Drives the effect directly, without options or scenes. Passing the time to updateMaterial makes
// the results independent of the frame clock.
class FullScreenEffect : public ::testing::Test {
protected:
    engine::testing::Harness h;
    MobilePostProcessing* effect = nullptr;

    void SetUp() override {
        engine::GameObject& camera = h.createObject("Camera");
        camera.addComponent<engine::Camera>();
        effect = &camera.addComponent<MobilePostProcessing>();
    }
    float value(const char* name) const { return effect->material->getFloat(name); }
};

TEST_F(FullScreenEffect, ChromaticAberrationWithGlitchFollowsTheWobble) {
    effect->ChromaticAberration = true;
    effect->Offset = 0.2f;
    effect->FishEyeDistortion = -0.5f;
    effect->GlitchAmount = 0.5f;
    const float t = 1.3f;
    effect->updateMaterial(t);
    // At t = 1.3 the product is about 0.214. Its cube, about 0.0099, times 0.5 and 200 adds
    // roughly 0.99 to the base of 0.2 * 10 = 2, so the offset comes to about 2.99. The fish eye is
    // scaled by a tenth: -0.5 becomes -0.05.
    float a = (1 + std::sin(6 * t)) * (0.25f * std::sin(16 * t) + 0.5f) * (0.25f * std::sin(19 * t) + 0.5f) *
              (0.25f * std::sin(27 * t) + 0.5f);
    EXPECT_TRUE(effect->material->isKeywordEnabled("CHROMA"));
    EXPECT_FLOAT_EQ(effect->a, a);
    EXPECT_FLOAT_EQ(value("_Offset"), 2.0f + 0.5f * a * a * a * 200.0f);
    EXPECT_FLOAT_EQ(value("_FishEye"), -0.05f);

    effect->GlitchAmount = 0;
    effect->updateMaterial(t);
    EXPECT_FLOAT_EQ(value("_Offset"), 2.0f);
}

TEST_F(FullScreenEffect, WithoutChromaticAberrationOffsetAndFishEyeKeepTheirValues) {
    effect->ChromaticAberration = true;
    effect->Offset = 0.3f;
    effect->FishEyeDistortion = 1;
    // This pass stores 0.3 * 10 = 3 and 1 * 0.1 = 0.1. The next one runs with the aberration off,
    // and had it written the new values, the material would hold 9 and -0.1 instead.
    effect->updateMaterial(0);
    effect->ChromaticAberration = false;
    effect->Offset = 0.9f;
    effect->FishEyeDistortion = -1;
    effect->updateMaterial(0);
    EXPECT_FALSE(effect->material->isKeywordEnabled("CHROMA"));
    EXPECT_FLOAT_EQ(value("_Offset"), 3.0f);
    EXPECT_FLOAT_EQ(value("_FishEye"), 0.1f);
}

TEST_F(FullScreenEffect, TheVignetteParameters) {
    struct Case {
        bool on;
        float amount, softness;
        float expectedAmount, expectedSoftness;
    };
    // With the vignette on, the material gets 1 - amount, and that result less the softness: 0.25
    // and 0.5 give 0.75 and 0.25, while 1 and 1 give 0 and -1. Switched off, it gets 1 and 0.999
    // whatever the inputs are.
    for (const Case& c : {Case{true, 0.25f, 0.5f, 0.75f, 0.25f}, Case{true, 1, 1, 0, -1},
                          Case{false, 0.25f, 0.5f, 1, 0.999f}, Case{false, 1, 1, 1, 0.999f}}) {
        effect->Vignette = c.on;
        effect->VignetteAmount = c.amount;
        effect->VignetteSoftness = c.softness;
        effect->VignetteColor = engine::Color::red();
        effect->updateMaterial(0);
        EXPECT_FLOAT_EQ(value("_VignetteAmount"), c.expectedAmount);
        EXPECT_FLOAT_EQ(value("_VignetteSoftness"), c.expectedSoftness);
        // The colour is checked only for the rows with the vignette on; for the others nothing is
        // claimed about it.
        if (c.on) {
            EXPECT_EQ(effect->material->getColor("_VignetteColor"), engine::Color::red());
        }
    }
}

TEST_F(FullScreenEffect, EachPictureIsCopiedThroughPassOneWithTheMaskSet) {
    h.step();
    auto& render = engine::RenderSystem::current();
    // Tested for null first, since the comparison below would also hold if both textures were
    // missing.
    ASSERT_TRUE(render.globalTexture("_MaskTex"));
    EXPECT_EQ(render.globalTexture("_MaskTex"), engine::Texture2D::whiteTexture()) << "white without a mask";
    effect->Vignette = true;
    // Comes out as 1 - 0.25 = 0.75 in the material of the last blit, which shows that the frame
    // itself updates the parameters, with no call to updateMaterial from the test.
    effect->VignetteAmount = 0.25f;
    h.step();
    const auto& blits = render.headless()->blits();
    ASSERT_FALSE(blits.empty());
    const auto& last = blits.back();
    EXPECT_EQ(last.pass, 1);
    EXPECT_EQ(last.destinationId, 0u) << "onto the screen";
    ASSERT_TRUE(last.material);
    EXPECT_EQ(last.material->shaderName(), MobilePostProcessing::kShaderName);
    EXPECT_FLOAT_EQ(last.material->getFloat("_VignetteAmount"), 0.75f);
}

}  // namespace
}  // namespace playtest
