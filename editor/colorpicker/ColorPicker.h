#pragma once
// The colour picker panel: hue, saturation, value and alpha sliders, a preview, gradient strips behind the sliders
// regenerated from the current values, and a row of swatches saved in the data directory. Every colour the player
// dials is reported through OnColorValueChanged.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "editor/colorpicker/SavedSwatchesBase.h"
#include "editor/colorpicker/SliderBase.h"
#include "editor/colorpicker/SwatchesData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class ColorPicker : public engine::Behaviour {
public:
    // HSV (0, 1, 0.55), opaque.
    static constexpr engine::Color INITIAL_COLOR{0.55f, 0.0f, 0.0f, 1.0f};
    static constexpr const char* COLOR_PICKER_SWATCHES_PATH_FORMAT = "/Customisations/SwatchData.dat";

    engine::Ref<engine::Image> PreviewColorImage;
    engine::Ref<engine::Image> HueImage;
    engine::Ref<SliderBase> HueSlider;
    engine::Ref<engine::Image> SatImage;
    engine::Ref<SliderBase> SatSlider;
    engine::Ref<engine::Image> LuminanceImage;
    engine::Ref<SliderBase> LuminanceSlider;  // carries the value V
    engine::Ref<engine::Image> AlphaImage;
    engine::Ref<SliderBase> AlphaSlider;
    engine::Ref<engine::Button> ApplySwatchButton;
    engine::Ref<engine::GameObject> OptionsMenuGo;
    editor::SwatchesData SwatchesData;
    engine::Ref<engine::RectTransform> OptionsMenuRectTransform;
    std::vector<engine::Ref<SavedSwatchesBase>> SavedSwatchesBases;  // position = swatch index
    engine::Ref<engine::Button> SaveSwatchButton;
    std::vector<editor::SwatchesData::SwatchData> DefaultSwatchData;  // one per swatch button
    bool _isInit = false;
    std::shared_ptr<engine::Texture2D> _lumTexture;
    std::shared_ptr<engine::Texture2D> _alphaTexture;
    std::shared_ptr<engine::Texture2D> _saturationTexture;
    std::vector<engine::Color> _hueColors;  // evenly spaced over the hue range
    // The last is the current pure hue colour.
    std::array<engine::Color, 4> SaturationColors{engine::Color{0, 0, 0, 1}, engine::Color{0, 0, 0, 1},
                                                  engine::Color{1, 1, 1, 1}, engine::Color{1, 0, 0, 1}};
    engine::Event<engine::Color> OnColorValueChanged;
    std::int32_t CurrentSwatchIndex = 0;
    engine::Color SelectedColor;

    ENGINE_REFLECT(ColorPicker, PreviewColorImage, HueImage, HueSlider, SatImage, SatSlider, LuminanceImage,
                   LuminanceSlider, AlphaImage, AlphaSlider, ApplySwatchButton, OptionsMenuGo, OptionsMenuRectTransform,
                   SavedSwatchesBases, SaveSwatchButton, DefaultSwatchData, _hueColors)

    // Listens to the sliders and the options menu while enabled.
    void onEnable() override;
    void onDisable() override;

    // Shows or hides the picker (initialising it on the first show) and its alpha slider.
    void Show(bool state, bool showAlphaChannel);
    // Moves the sliders, preview and strips to the colour. Does nothing while the picker is hidden unless
    // forceUpdate; with sendCallback each slider reports its move, so OnColorValueChanged runs once per slider
    // that moved, the last call with the whole colour.
    void UpdateSelectedColor(engine::Color color, bool sendCallback, bool forceUpdate);

    bool IsShown() const { return gameObject().activeSelf(); }
    float normalizedHue() const { return normalized(HueSlider); }
    float normalizedSaturation() const { return normalized(SatSlider); }
    float normalizedValue() const { return normalized(LuminanceSlider); }
    float normalizedAlpha() const { return normalized(AlphaSlider); }
    // The colour of the sliders: RGB of the normalised hue, saturation and value, alpha the normalised alpha.
    engine::Color GetColorFromHSV() const;

    // A swatch button was clicked: opens the options menu above it, or toggles the menu of the current swatch.
    void OnSwatchClicked(const SavedSwatchesBase& swatch);
    // The current swatch's colour becomes the selection, reported like a dialled colour.
    void OnApplySwatchButtonClicked();
    // The dialled colour goes into the current swatch and the whole swatch file is written.
    void OnSaveSwatchButtonClicked();

    // The swatch file under the data directory.
    static std::filesystem::path swatchFilePath();

private:
    static float normalized(const engine::Ref<SliderBase>& slider);
    void initialise();
    void buildHueStrip();
    void makeStripSprites();
    void updateHueColor();
    void updateStrips();
    void onSliderChanged(bool hue);
    void loadSwatches();
    void applySwatches();
    void placeOptionsMenu(const SavedSwatchesBase& swatch);
    void showOptionsMenu(bool shown);
    void saveSwatches();
};

}  // namespace editor
