#include "level/atmosphere/FogUtility.h"

#include <functional>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace level {
namespace {

constexpr const char* kSkyBoxTint = "_Tint";

// Stops the running blend where it stands, then blends from the current value, or sets the end value at once.
// The values are read and written on the active scene's settings at each step, so a blend never outlives them.
template <class T>
void blend(engine::Tween& running, std::function<T()> get, std::function<void(T)> set, T end, float time) {
    running.kill();
    if (time <= 0) {
        set(end);
        return;
    }
    running =
        engine::TweenSystem::of(engine::Runtime::current()).to<T>(nullptr, std::move(get), std::move(set), end, time);
}

engine::RenderSettings& scene() { return engine::RenderSettings::active(); }

}  // namespace

engine::Tween FogUtility::tweenerSkyBox;
engine::Tween FogUtility::tweenerfogColor;
engine::Tween FogUtility::tweenerfogDensity;
engine::Tween FogUtility::tweenerambientLight;

bool FogUtility::FogLerp(std::shared_ptr<engine::Material> skyBox, engine::Color fogColor, engine::Color ambientLight,
                         engine::Color skyBoxColor, float fogDensity, float time) {
    if (skyBox)
        blend<engine::Color>(
            tweenerSkyBox, [skyBox] { return skyBox->getColor(kSkyBoxTint); },
            [skyBox](engine::Color c) { skyBox->setColor(kSkyBoxTint, c); }, skyBoxColor, time);
    else
        tweenerSkyBox.kill();
    blend<engine::Color>(
        tweenerfogColor, [] { return scene().fogColor(); }, [](engine::Color c) { scene().setFogColor(c); }, fogColor,
        time);
    blend<float>(
        tweenerfogDensity, [] { return scene().fogDensity(); }, [](float d) { scene().setFogDensity(d); }, fogDensity,
        time);
    blend<engine::Color>(
        tweenerambientLight, [] { return scene().ambientLight(); }, [](engine::Color c) { scene().setAmbientLight(c); },
        ambientLight, time);
    return true;
}

}  // namespace level
