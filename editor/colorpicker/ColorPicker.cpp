/*
 * Keeps a colour as four slider positions (hue, saturation, value, alpha) and derives the preview,
 * the gradient strips and the reported colour from them. A slider move goes through
 * onSliderChanged(), which raises OnColorValueChanged; a colour set from code goes through
 * UpdateSelectedColor(), which moves the sliders to match. Both refresh the last entry of
 * SaturationColors, the pure hue colour, before updateStrips() paints with it. Swatches live in
 * SwatchesData, whose entries share their index with SavedSwatchesBases; they are read from a file
 * when the picker is first shown and written back on each save.
 */
#include "editor/colorpicker/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/DataDirectory.h"

namespace editor {

namespace {

// A sprite over the pixel centres of a strip texture, so that filtering draws a smooth gradient.
engine::Sprite stripSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    engine::Sprite sprite;
    sprite.texture = engine::TextureRef{{}, std::shared_ptr<const engine::Texture>(texture)};
    // For a texture 2 wide this spans x 0.5 to 1.5, from the centre of the first pixel to that of
    // the last. Starting at 0 would leave flat half-pixel bands at both ends.
    sprite.rect = engine::Rect(0.5f, 0.0f, static_cast<float>(texture->width() - 1), 1.0f);
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

// Both pixels of each column of a 2 x 2 strip.
void paintStrip(engine::Texture2D* texture, engine::Color left, engine::Color right) {
    // The strip textures are absent until makeStripSprites() has run.
    if (!texture) return;
    for (int y = 0; y < 2; ++y) {
        texture->setPixel(0, y, left);
        texture->setPixel(1, y, right);
    }
    texture->apply();
}

engine::Color opaque(engine::Color color) { return {color.r, color.g, color.b, 1.0f}; }

// The swatch's assigned rectangle, or else the one on its own object; may be null, which
// placeOptionsMenu() checks.
engine::RectTransform* rectOf(const SavedSwatchesBase& swatch) {
    if (engine::RectTransform* own = swatch.SwatchRect.get()) return own;
    return swatch.gameObject().getComponent<engine::RectTransform>();
}

}  // namespace

std::filesystem::path ColorPicker::swatchFilePath() {
    // The directory and the file's own path text joined, as the file has always been named.
    return engine::DataDirectory::path().string() + COLOR_PICKER_SWATCHES_PATH_FORMAT;
}

float ColorPicker::normalized(const engine::Ref<SliderBase>& slider) {
    const SliderBase* shown = slider.get();
    // A missing slider reads as 0, and the test for a zero maximum avoids the division. The
    // minimum is not considered: value 90 of maximum 360 gives 0.25.
    if (!shown || shown->maxValue() == 0.0f) return 0.0f;
    return shown->value() / shown->maxValue();
}

engine::Color ColorPicker::GetColorFromHSV() const {
    engine::Color color = engine::Color::hsvToRgb(normalizedHue(), normalizedSaturation(), normalizedValue());
    color.a = normalizedAlpha();
    return color;
}

void ColorPicker::onEnable() {
    const std::array<std::pair<SliderBase*, bool>, 4> sliders{{{HueSlider.get(), true},
                                                               {SatSlider.get(), false},
                                                               {LuminanceSlider.get(), false},
                                                               {AlphaSlider.get(), false}}};
    // Subscribed with this as owner, so onDisable() can remove them without handles. The hue flag
    // is copied into the callback because the array is local; the form hue = hue is needed since a
    // structured binding cannot be captured by plain name before C++20.
    for (auto [slider, hue] : sliders)
        if (slider) slider->OnFSGSliderValueChanged.subscribe([this, hue = hue](float) { onSliderChanged(hue); }, this);
    if (engine::Button* apply = ApplySwatchButton.get())
        apply->onClick.subscribe([this] { OnApplySwatchButtonClicked(); }, this);
    if (engine::Button* save = SaveSwatchButton.get())
        save->onClick.subscribe([this] { OnSaveSwatchButtonClicked(); }, this);
}

// Mirrors onEnable(). If subscriptions stayed, enabling again would add a second set and one
// slider move would be reported twice.
void ColorPicker::onDisable() {
    for (const engine::Ref<SliderBase>* slider : {&HueSlider, &SatSlider, &LuminanceSlider, &AlphaSlider})
        if (SliderBase* live = slider->get()) live->OnFSGSliderValueChanged.unsubscribeOwner(this);
    if (engine::Button* apply = ApplySwatchButton.get()) apply->onClick.unsubscribeOwner(this);
    if (engine::Button* save = SaveSwatchButton.get()) save->onClick.unsubscribeOwner(this);
}

void ColorPicker::Show(bool state, bool showAlphaChannel) {
    // Setup waits for the first showing and runs before the object is activated; hiding a picker
    // that was never shown does not trigger it.
    if (state && !_isInit) initialise();
    gameObject().setActive(state);
    if (SliderBase* alpha = AlphaSlider.get()) alpha->gameObject().setActive(showAlphaChannel);
}

// The order matters: the strip textures must exist before they are painted, and the swatches must
// be loaded before applySwatches() fills up from the defaults. The first colour is forced, since
// UpdateSelectedColor() otherwise ignores a picker that is not shown. The options menu is placed
// at the first swatch but not opened here.
void ColorPicker::initialise() {
    _isInit = true;
    buildHueStrip();
    makeStripSprites();
    updateStrips();
    UpdateSelectedColor(INITIAL_COLOR, false, true);
    loadSwatches();
    applySwatches();
    if (!SavedSwatchesBases.empty())
        if (const SavedSwatchesBase* first = SavedSwatchesBases.front().get()) placeOptionsMenu(*first);
}

void ColorPicker::UpdateSelectedColor(engine::Color color, bool sendCallback, bool forceUpdate) {
    if (!IsShown() && !forceUpdate) return;
    SelectedColor = color;
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
    engine::Color::rgbToHsv(color, hue, saturation, value);
    const std::array<std::pair<SliderBase*, float>, 4> moves{{{HueSlider.get(), hue},
                                                              {SatSlider.get(), saturation},
                                                              {LuminanceSlider.get(), value},
                                                              {AlphaSlider.get(), color.a}}};
    // Components are fractions of each slider's range: 0.25 on a slider with maximum 360 sets 90.
    for (auto [slider, component] : moves)
        if (slider) slider->ForceSetValue(component * slider->maxValue(), sendCallback);
    if (engine::Image* preview = PreviewColorImage.get()) preview->color = color;
    // Called directly because without callbacks no slider handler would do it. The hue colour
    // comes first, as the strips are painted from it.
    updateHueColor();
    updateStrips();
}

void ColorPicker::buildHueStrip() {
    if (_hueColors.empty()) return;
    // One pixel per hue colour, with filtering to blend between them. The sprite shares ownership,
    // so the texture outlives this function.
    auto strip = std::make_shared<engine::Texture2D>(static_cast<int>(_hueColors.size()), 1);
    for (std::size_t i = 0; i < _hueColors.size(); ++i) strip->setPixel(static_cast<int>(i), 0, _hueColors[i]);
    strip->apply();
    if (engine::Image* image = HueImage.get()) image->sprite = stripSprite(strip);
}

// The members and the sprites share these textures, so updateStrips() can repaint the pixels
// without assigning new sprites.
void ColorPicker::makeStripSprites() {
    _lumTexture = std::make_shared<engine::Texture2D>(2, 2);
    _alphaTexture = std::make_shared<engine::Texture2D>(2, 2);
    _saturationTexture = std::make_shared<engine::Texture2D>(2, 2);
    if (engine::Image* image = LuminanceImage.get()) image->sprite = stripSprite(_lumTexture);
    if (engine::Image* image = AlphaImage.get()) image->sprite = stripSprite(_alphaTexture);
    if (engine::Image* image = SatImage.get()) image->sprite = stripSprite(_saturationTexture);
}

void ColorPicker::updateHueColor() {
    const SliderBase* hue = HueSlider.get();
    if (!hue || _hueColors.empty()) return;
    const std::size_t n = _hueColors.size();
    // A single colour has no neighbour to blend with, and n - 1 would make the span divide by
    // zero.
    if (n == 1) {
        SaturationColors.back() = _hueColors.front();
        return;
    }
    // With 7 colours and a maximum of 360 the span is 60. Value 90 gives t = 1.5, so i = 1 and f =
    // 0.5: halfway between colours 1 and 2. At 360, i is 6 and the neighbour index is held at 6,
    // which stays inside the list.
    const float span = hue->maxValue() / static_cast<float>(n - 1);
    const float t = span == 0.0f ? 0.0f : hue->value() / span;
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(std::floor(t), 0.0f)), n - 1);
    const float f = engine::math::clamp01(t - static_cast<float>(i));
    SaturationColors.back() = engine::Color::lerp(_hueColors[i], _hueColors[std::min(i + 1, n - 1)], f);
}

// Each strip shows what its own slider would do with the others left where they are. For a red hue
// with s = 0.5 and v = 0.5, tinted is (1, 0.5, 0.5): saturation runs from grey 0.5 to (0.5, 0, 0),
// luminance from black to tinted, and alpha from clear to (0.5, 0.25, 0.25).
void ColorPicker::updateStrips() {
    const float s = engine::math::clamp01(normalizedSaturation());
    const float v = engine::math::clamp01(normalizedValue());
    const engine::Color h = SaturationColors.back();
    const engine::Color tinted = opaque(engine::Color::lerp(engine::Color::white(), h, s));
    paintStrip(_saturationTexture.get(), {v, v, v, 1.0f}, {h.r * v, h.g * v, h.b * v, 1.0f});
    paintStrip(_lumTexture.get(), {0.0f, 0.0f, 0.0f, 1.0f}, tinted);
    paintStrip(_alphaTexture.get(), {0.0f, 0.0f, 0.0f, 0.0f}, {tinted.r * v, tinted.g * v, tinted.b * v, 1.0f});
}

// The hue colour depends on the hue slider alone, so the other three skip that step. Listeners are
// told last, when preview and strips already match.
void ColorPicker::onSliderChanged(bool hue) {
    if (hue) updateHueColor();
    const engine::Color color = GetColorFromHSV();
    if (engine::Image* preview = PreviewColorImage.get()) preview->color = color;
    updateStrips();
    OnColorValueChanged.raise(color);
}

void ColorPicker::loadSwatches() {
    SwatchesData = {};
    const std::filesystem::path file = swatchFilePath();
    std::error_code error;
    // With an error code the check does not throw; a failed check counts as no file.
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        engine::Log::info("SwatchesData exists");
        // A damaged file would otherwise stop every opening of the picker: the defaults take its place.
        if (auto read = engine::json::readOver(text, SwatchesData); !read) {
            engine::Log::warning("The swatch file " + file.string() + " does not read (" + read.error() +
                                 "); the default swatches are used");
            // Drops whatever the failed read may have left behind, so applySwatches() starts from
            // an empty list.
            SwatchesData = {};
        }
        return;
    }
    const std::filesystem::path directory = file.parent_path();
    // Just the directory is made here; the file itself first appears when a swatch is saved.
    std::filesystem::create_directories(directory, error);
    engine::Log::info("No SwatchesData found. Creating directory at " +
                      std::filesystem::absolute(directory, error).string());
}

// Saved entries come first, and slots beyond them take the default of the same index. With 6
// swatches, 4 saved entries and 8 defaults, slots 4 and 5 get defaults 4 and 5. These are appended
// to SwatchesData as well, so that apply and save find an entry at the swatch's index.
void ColorPicker::applySwatches() {
    for (std::size_t i = 0; i < SavedSwatchesBases.size(); ++i) {
        SavedSwatchesBase* swatch = SavedSwatchesBases[i].get();
        if (i < SwatchesData.Swatches.size()) {
            // Without a callback: a user of the picker must not take the saved swatches for dialled colours.
            UpdateSelectedColor(SwatchesData.Swatches[i].SwatchColor, false, false);
            if (swatch) swatch->SetColor(SwatchesData.Swatches[i].SwatchColor);
            continue;
        }
        if (i >= DefaultSwatchData.size()) break;
        if (swatch) swatch->SetColor(DefaultSwatchData[i].SwatchColor);
        SwatchesData.Swatches.push_back(DefaultSwatchData[i]);
    }
}

void ColorPicker::placeOptionsMenu(const SavedSwatchesBase& swatch) {
    engine::RectTransform* menu = OptionsMenuRectTransform.get();
    const engine::RectTransform* at = rectOf(swatch);
    if (!menu || !at) return;
    menu->anchoredPosition = {at->anchoredPosition.x, at->anchoredPosition.y + swatch.YOffset};
    const engine::RectTransform* area = swatch.ClampAreaRect.get();
    if (!area) return;
    const engine::Rect bounds = area->rect();
    const engine::Rect own = menu->rect();
    // Keeps the menu inside the area: bounds from -200 to 200 and a menu from -50 to 50 allow x
    // from -150 to 150. The max keeps the upper limit from falling below the lower, which
    // std::clamp does not permit; a menu wider than the area then sits at the lower limit.
    menu->anchoredPosition.x = std::clamp(menu->anchoredPosition.x, bounds.xMin() - own.xMin(),
                                          std::max(bounds.xMin() - own.xMin(), bounds.xMax() - own.xMax()));
    menu->anchoredPosition.y = std::clamp(menu->anchoredPosition.y, bounds.yMin() - own.yMin(),
                                          std::max(bounds.yMin() - own.yMin(), bounds.yMax() - own.yMax()));
}

void ColorPicker::showOptionsMenu(bool shown) {
    if (engine::GameObject* menu = OptionsMenuGo.get()) menu->setActive(shown);
}

// The swatch is recognised by address, and one not in the list is ignored. A click on another
// swatch makes it current and opens the menu beside it; a click on the current one toggles the
// menu, and closing it hands the selection back to the swatch's button.
void ColorPicker::OnSwatchClicked(const SavedSwatchesBase& swatch) {
    const auto found = std::find_if(SavedSwatchesBases.begin(), SavedSwatchesBases.end(),
                                    [&swatch](const engine::Ref<SavedSwatchesBase>& r) { return r.get() == &swatch; });
    if (found == SavedSwatchesBases.end()) return;
    const auto k = static_cast<std::int32_t>(found - SavedSwatchesBases.begin());
    if (engine::Button* apply = ApplySwatchButton.get()) apply->select();
    if (k != CurrentSwatchIndex) {
        CurrentSwatchIndex = k;
        placeOptionsMenu(swatch);
        showOptionsMenu(true);
        return;
    }
    engine::GameObject* menu = OptionsMenuGo.get();
    const bool shown = !(menu && menu->activeSelf());
    showOptionsMenu(shown);
    if (!shown)
        if (engine::Button* own = swatch.ButtonRef.get()) own->select();
}

void ColorPicker::OnApplySwatchButtonClicked() {
    const auto index = static_cast<std::size_t>(CurrentSwatchIndex);
    // The sign is tested as well, because a negative index turns into a huge one in the cast.
    // Callbacks are on here, unlike in applySwatches(): the user has chosen this colour.
    if (CurrentSwatchIndex >= 0 && index < SwatchesData.Swatches.size())
        UpdateSelectedColor(SwatchesData.Swatches[index].SwatchColor, true, false);
    showOptionsMenu(false);
    if (CurrentSwatchIndex >= 0 && index < SavedSwatchesBases.size())
        if (SavedSwatchesBase* swatch = SavedSwatchesBases[index].get())
            if (engine::Button* button = swatch->ButtonRef.get()) button->select();
}

void ColorPicker::OnSaveSwatchButtonClicked() {
    if (CurrentSwatchIndex < 0) return;
    const auto index = static_cast<std::size_t>(CurrentSwatchIndex);
    // Taken from the sliders, so it includes moves made since a colour was last set from code.
    const engine::Color color = GetColorFromHSV();
    if (index < SwatchesData.Swatches.size())
        SwatchesData.Swatches[index].SwatchColor = color;
    else
        SwatchesData.Swatches.push_back({CurrentSwatchIndex, color});
    if (index < SavedSwatchesBases.size())
        if (SavedSwatchesBase* swatch = SavedSwatchesBases[index].get()) swatch->SetColor(color);
    saveSwatches();
    showOptionsMenu(false);
}

void ColorPicker::saveSwatches() {
    const std::filesystem::path file = swatchFilePath();
    std::error_code ignored;
    // The error is ignored here because the result of the write below decides whether the save
    // worked.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (auto written = engine::DataDirectory::replaceFile(file, engine::json::write(SwatchesData)); !written) {
        // A failed write is logged and nothing is rolled back: the swatch keeps its new colour for
        // this session.
        engine::Log::error("The swatches were not saved: " + written.error());
        return;
    }
    engine::Log::info("#CP - Saved Swatch Data");
}

}  // namespace editor
