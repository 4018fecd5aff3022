#pragma once
// The fog zone panel: edits a zone's fog colour, ambient light and skybox tint through the colour picker, its fog
// density and blend time through two sliders, copies a colour between zones, and shows the zone's look live.
// Closing returns the scene to the editor's own atmosphere.

#include <cstdint>
#include <memory>
#include <string_view>

#include "editor/colorpicker/ColorPicker.h"
#include "editor/colorpicker/SliderBase.h"
#include "editor/placement/SettingsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/UiCodecs.h"
#include "level/mechanisms/ObjDataSave.h"

namespace editor {

class FogSettings : public SettingsPanel {
public:
    // The blend time a zone opens with when its stored text is not a number.
    static constexpr float kDefaultBlendTime = 1.0f;

    engine::Color DefoltFogColor;
    engine::Color DefoltLighetColor;
    engine::Color DefoltScyBoxColor;
    float DefoltFogDistantion = 0.01f;
    engine::Ref<engine::GameObject> UIOptionFog;
    std::shared_ptr<engine::Material> SkyBox;  // its "_Tint" is the skybox tint
    engine::Ref<level::ObjDataSave> TargetFog;
    engine::Ref<ColorPicker> ColorPickerRef;
    engine::Ref<SliderBase> sliderSpeed;       // blend time in seconds
    engine::Ref<SliderBase> sliderDistantion;  // fog density
    std::int32_t aktivSettingsTarget = 0;      // 0 fog colour, 1 ambient light, 2 skybox tint
    engine::Color CopyColor;

    ENGINE_REFLECT(FogSettings, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, DefoltFogDistantion, UIOptionFog,
                   SkyBox, ColorPickerRef, sliderSpeed, sliderDistantion)

    bool opensHandle(std::string_view handleName) const override { return handleName == "Fog"; }
    void openFor(level::ObjDataSave& target) override;

    // Puts the editor's atmosphere on the scene and listens to the picker.
    void start() override;
    void onDestroy() override;
    // Keeps the zone's blend time and density in step with the sliders.
    void update() override;

    void OpenFogSettings();
    void CloseFogSettings();
    void FogSettingsAktiv();
    void LighetSettingsAktiv();
    void SkyBoxSettingsAktiv();
    void ColorCopy();
    void ColorPaste();
    // The picker's handler: the selected colour of the zone becomes this one, on the scene at once.
    void ChangeColorOfSelectedCube(engine::Color color);

    // The operations the panel's buttons name: the methods above that take no argument.
    static bool hasOperation(std::string_view operation);
    void runOperation(std::string_view operation);

private:
    // The zone's colour that aktivSettingsTarget selects; null without a zone.
    engine::Color* selectedColor() const;
    void chooseTarget(std::int32_t target);
    void applyToScene(engine::Color color) const;
    void showDefaults() const;
    // A slider's value in displayed units; the stored value when there is no slider.
    static float shown(const engine::Ref<SliderBase>& slider, float stored);
    // A stored text of the zone as a number; the fallback, with a warning, when it is none.
    float parsed(std::string_view text, float fallback, std::string_view what) const;

    engine::Ref<ColorPicker> listened_;
};

}  // namespace editor
