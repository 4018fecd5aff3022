#include "editor/fog/FogSettings.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/FixedText.h"
#include "engine/text/NumberText.h"
#include "level/atmosphere/FogUtility.h"

namespace editor {

namespace {

constexpr const char* kSkyBoxTint = "_Tint";
// Blend time and density are stored with two decimals.
constexpr int kStoredDecimals = 2;

using Operation = void (FogSettings::*)();

const std::map<std::string, Operation, std::less<>>& operations() {
    static const std::map<std::string, Operation, std::less<>> table{
        {"OpenFogSettings", &FogSettings::OpenFogSettings},
        {"CloseFogSettings", &FogSettings::CloseFogSettings},
        {"FogSettingsAktiv", &FogSettings::FogSettingsAktiv},
        {"LighetSettingsAktiv", &FogSettings::LighetSettingsAktiv},
        {"SkyBoxSettingsAktiv", &FogSettings::SkyBoxSettingsAktiv},
        {"ColorCopy", &FogSettings::ColorCopy},
        {"ColorPaste", &FogSettings::ColorPaste},
    };
    return table;
}

}  // namespace

bool FogSettings::hasOperation(std::string_view operation) { return operations().contains(operation); }

void FogSettings::runOperation(std::string_view operation) {
    if (auto found = operations().find(operation); found != operations().end()) (this->*found->second)();
}

void FogSettings::openFor(level::ObjDataSave& target) {
    TargetFog = &target;
    OpenFogSettings();
}

void FogSettings::start() {
    engine::RenderSettings& scene = engine::RenderSettings::of(gameObject().scene());
    scene.setFogColor(DefoltFogColor);
    scene.setFogDensity(DefoltFogDistantion);
    scene.setAmbientLight(DefoltLighetColor);
    if (SkyBox) SkyBox->setColor(kSkyBoxTint, DefoltScyBoxColor);
    if (ColorPicker* picker = ColorPickerRef.get()) {
        listened_ = picker;
        picker->OnColorValueChanged.subscribe([this](engine::Color c) { ChangeColorOfSelectedCube(c); }, this);
    }
}

void FogSettings::onDestroy() {
    if (ColorPicker* picker = listened_.get()) picker->OnColorValueChanged.unsubscribeOwner(this);
}

engine::Color* FogSettings::selectedColor() const {
    level::ObjDataSave* zone = TargetFog.get();
    if (!zone) return nullptr;
    switch (aktivSettingsTarget) {
    case 0: return &zone->FogColor;
    case 1: return &zone->LighetColor;
    case 2: return &zone->ScyBoxColor;
    default: return nullptr;
    }
}

void FogSettings::applyToScene(engine::Color color) const {
    engine::RenderSettings& scene = engine::RenderSettings::of(gameObject().scene());
    switch (aktivSettingsTarget) {
    case 0: scene.setFogColor(color); break;
    case 1: scene.setAmbientLight(color); break;
    case 2:
        if (SkyBox) SkyBox->setColor(kSkyBoxTint, color);
        break;
    default: break;
    }
}

void FogSettings::showDefaults() const {
    level::FogUtility::FogLerp(SkyBox, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, DefoltFogDistantion, 0);
}

float FogSettings::shown(const engine::Ref<SliderBase>& slider, float stored) {
    const SliderBase* live = slider.get();
    return live ? live->value() * live->Increment : stored;
}

float FogSettings::parsed(std::string_view text, float fallback, std::string_view what) const {
    // The texts come from map records, which may have been downloaded: a bad one must not stop the panel.
    const std::optional<float> value = engine::text::parseFloat(text);
    if (value && std::isfinite(*value)) return *value;
    engine::Log::warning("Fog zone: the " + std::string(what) + " \"" + std::string(text) +
                         "\" is not a number; the panel opens with " + engine::text::floatText(fallback));
    return fallback;
}

void FogSettings::OpenFogSettings() {
    level::ObjDataSave* zone = TargetFog.get();
    if (!zone) return;
    if (engine::GameObject* panel = UIOptionFog.get()) panel->setActive(true);
    if (ColorPicker* picker = ColorPickerRef.get()) {
        picker->Show(true, true);
        if (const engine::Color* shown = selectedColor()) picker->UpdateSelectedColor(*shown, false, false);
    }
    const float time = parsed(zone->FogLerpSpeed, kDefaultBlendTime, "blend time");
    const float density = parsed(zone->FogDistans, DefoltFogDistantion, "density");
    // Moved without notice: the sliders only take the player's changes in edit mode.
    if (SliderBase* speed = sliderSpeed.get()) speed->ForceSetValue(time, false);
    if (SliderBase* distance = sliderDistantion.get()) distance->ForceSetValue(density, false);
    level::FogUtility::FogLerp(SkyBox, zone->FogColor, zone->LighetColor, zone->ScyBoxColor, density, 0);
}

void FogSettings::update() {
    level::ObjDataSave* zone = TargetFog.get();
    if (!zone) return;
    if (sliderSpeed) {
        const std::string time = engine::text::fixedText(shown(sliderSpeed, 0), kStoredDecimals);
        if (time != zone->FogLerpSpeed) {
            // A new blend time replays the zone's transition from the editor's own look.
            zone->FogLerpSpeed = time;
            showDefaults();
            level::FogUtility::FogLerp(SkyBox, zone->FogColor, zone->LighetColor, zone->ScyBoxColor,
                                       parsed(zone->FogDistans, DefoltFogDistantion, "density"),
                                       parsed(time, kDefaultBlendTime, "blend time"));
            return;
        }
    }
    if (sliderDistantion) {
        const std::string density = engine::text::fixedText(shown(sliderDistantion, 0), kStoredDecimals);
        zone->FogDistans = density;
        engine::RenderSettings::of(gameObject().scene()).setFogDensity(parsed(density, DefoltFogDistantion, "density"));
    }
}

void FogSettings::CloseFogSettings() {
    showDefaults();
    if (engine::GameObject* panel = UIOptionFog.get()) panel->setActive(false);
    TargetFog.reset();
}

void FogSettings::chooseTarget(std::int32_t target) {
    aktivSettingsTarget = target;
    ColorPicker* picker = ColorPickerRef.get();
    if (const engine::Color* shown = selectedColor(); picker && shown)
        picker->UpdateSelectedColor(*shown, false, false);
}

void FogSettings::FogSettingsAktiv() { chooseTarget(0); }

void FogSettings::LighetSettingsAktiv() { chooseTarget(1); }

void FogSettings::SkyBoxSettingsAktiv() { chooseTarget(2); }

void FogSettings::ColorCopy() {
    if (const engine::Color* selected = selectedColor()) CopyColor = *selected;
}

void FogSettings::ColorPaste() {
    engine::Color* selected = selectedColor();
    if (!selected) return;
    *selected = CopyColor;
    applyToScene(CopyColor);
    if (ColorPicker* picker = ColorPickerRef.get()) picker->UpdateSelectedColor(CopyColor, false, false);
}

void FogSettings::ChangeColorOfSelectedCube(engine::Color color) {
    engine::Color* selected = selectedColor();
    if (!selected) return;
    *selected = color;
    applyToScene(color);
}

}  // namespace editor
