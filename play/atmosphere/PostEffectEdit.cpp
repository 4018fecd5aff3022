/*
 * Applies the stored effect options to a scene's camera effects and runs the opening vignette.
 * awake subscribes one handler per event of Settings, and each handler reads its values from the
 * preference store at the moment the event is raised. The vignette is separate from the options:
 * two tweens move its amount and softness from dark to open.
 */
#include "play/atmosphere/PostEffectEdit.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace play {
namespace {

constexpr float kVignetteOpen = 0.01f;
constexpr float kAmountSeconds = 3.0f;
// The softness takes three times as long as the amount, so the edge goes on changing for 6 s after
// the amount has arrived.
constexpr float kSoftnessSeconds = 9.0f;

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

// Any non-zero number counts as on, so 2 or -1 enables an effect as 1 does.
bool on(std::string_view key) { return store().getInt(key) != 0; }

void darken(MobilePostProcessing& effect) {
    effect.VignetteAmount = 1;
    effect.VignetteSoftness = 1;
}

}  // namespace

engine::Ref<PostEffectEdit> PostEffectEdit::postEffectEdit;

void PostEffectEdit::awake() {
    postEffectEdit = this;
    // The second argument marks this object as the owner, which is what lets onDestroy remove the
    // handler. Subscribing applies nothing: until an event is raised, the effects keep the scene's
    // values.
    Settings::_Bloom.subscribe([this] { Bloom(); }, this);
    Settings::_AntiAliasing.subscribe([this] { AntiAliasing(); }, this);
    Settings::_ChromaticAberration.subscribe([this] { ChromaticAberration(); }, this);
    Settings::_Fov.subscribe([this] { Fov(); }, this);
    if (PostProcessing) darken(*PostProcessing);
}

// In a scene of another name the vignette stays dark until StartVenetca is called.
void PostEffectEdit::start() {
    if (runtime().activeScene().name() == "Building") StartVenetca();
}

void PostEffectEdit::onDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    Settings::_Bloom.unsubscribeOwner(this);
    Settings::_AntiAliasing.unsubscribeOwner(this);
    Settings::_ChromaticAberration.unsubscribeOwner(this);
    Settings::_Fov.unsubscribeOwner(this);
}

void PostEffectEdit::StartVenetca() {
    MobilePostProcessing* effect = PostProcessing.get();
    if (!effect) return;
    // Both values go back to 1 first, so a repeated call opens from full darkness again. The tween
    // functions hold the plain effect pointer and may run only while the effect exists.
    darken(*effect);
    auto& tweens = engine::TweenSystem::of(runtime());
    tweens.to<float>(
        effect, [effect] { return effect->VignetteAmount; }, [effect](float v) { effect->VignetteAmount = v; },
        kVignetteOpen, kAmountSeconds);
    tweens.to<float>(
        effect, [effect] { return effect->VignetteSoftness; }, [effect](float v) { effect->VignetteSoftness = v; },
        kVignetteOpen, kSoftnessSeconds);
}

void PostEffectEdit::Fov() {
    if (cam) cam->setFieldOfView(static_cast<float>(store().getInt(options::Fov)));
}

void PostEffectEdit::Bloom() {
    engine::Bloom* bloom = _Bloom.get();
    if (!bloom) return;
    bloom->setEnabled(on(options::Bloom));
    bloom->setSoftKnee(store().getFloat(options::BloomSoftKnee));
    bloom->setRadius(store().getFloat(options::BloomRadius));
    bloom->setIntensity(store().getFloat(options::BloomIntensity));
}

void PostEffectEdit::AntiAliasing() {
    if (_AntiAliasing) _AntiAliasing->setEnabled(on(options::AntiAliasing));
}

void PostEffectEdit::ChromaticAberration() {
    if (PostProcessing) PostProcessing->ChromaticAberration = on(options::ChromaticAberration);
}

}  // namespace play
