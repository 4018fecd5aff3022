/*
 * Builds a complete picker on an inactive root object, so that nothing runs before a test calls
 * show(). The constructor redirects the process-wide data directory to a temporary folder, wires
 * the picker's references and subscribes to its colour event; the destructor puts the old
 * directory back. Tests that need a swatch file write it before show(), then drive the picker
 * through click(), the sliders or its own methods. What the picker reports collects in dialled, in
 * the order of the calls.
 */
#pragma once
// A colour picker built in code as the editor scene lays it out: sliders of maxima 360, 100, 100 and 100, a strip
// image behind each, a preview, five swatch buttons along the bottom of a 400 x 300 panel with five default
// swatches, and the options menu with its apply and save entries. The data directory is a fresh folder.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/colorpicker/ColorPicker.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace editortest {

class PickerFixture : public ::testing::Test {
protected:
    // Also the size of the swatch array. Five buttons at steps of 90 reach from -180 to 180, which
    // just fits the panel's half width of 200; a sixth would lie outside it.
    static constexpr int kSwatches = 5;

    // The defaults: swatch i is a grey of (i + 1) / 10, numbered 10 + i.
    static editor::SwatchesData::SwatchData defaultSwatch(int i) {
        // Counting from 1 keeps swatch 0 from being black: the greys run from 0.1 to 0.5, all
        // different, so a mixed-up swatch is noticed.
        const float grey = static_cast<float>(i + 1) / 10.0f;
        return {10 + i, engine::Color{grey, grey, grey, 1.0f}};
    }

    PickerFixture() {
        // The old path has to be read before the new one is set, or the destructor would have
        // nothing to restore.
        previousData_ = engine::DataDirectory::path();
        engine::DataDirectory::setPath(folder.path());
        h.runtime().system<engine::EventSystem>().setScreenSize({1000, 500});
        engine::GameObject& canvasObject = h.createObject("Canvas");
        canvasObject.addComponent<engine::RectTransform>();
        canvasObject.addComponent<engine::Canvas>();
        root = &h.createObject("Picker", &canvasObject.transform());
        // Inactive before the picker is added, because its references are filled in only further
        // down.
        root->setActive(false);
        area = &rect(*root, {0, 0}, {400, 300});
        picker = &root->addComponent<editor::ColorPicker>();
        // Hue is in degrees and the other three in percent. The order hue, saturation, value,
        // alpha is the index order of images and sliders throughout the tests.
        const std::array<float, 4> maxima{360, 100, 100, 100};
        const std::array<const char*, 4> names{"Hue", "Saturation", "Value", "Alpha"};
        for (std::size_t i = 0; i < 4; ++i) {
            engine::GameObject& strip = h.createObject(std::string(names[i]) + "Image", &root->transform());
            images[i] = &strip.addComponent<engine::Image>();
            engine::GameObject& knob = h.createObject(std::string(names[i]) + "Knob", &strip.transform());
            engine::Image& knobImage = knob.addComponent<engine::Image>();
            // The slider shares an object with its strip image, while the knob is a child with an
            // image of its own.
            sliders[i] = &strip.addComponent<editor::SliderBase>();
            sliders[i]->setMaxValue(maxima[i]);
            sliders[i]->KnobImageRef = &knobImage;
        }
        picker->HueImage = images[0];
        picker->SatImage = images[1];
        picker->LuminanceImage = images[2];
        picker->AlphaImage = images[3];
        picker->HueSlider = sliders[0];
        picker->SatSlider = sliders[1];
        picker->LuminanceSlider = sliders[2];
        picker->AlphaSlider = sliders[3];
        picker->PreviewColorImage = &h.createObject("Preview", &root->transform()).addComponent<engine::Image>();
        // Red stands at both ends because hue is a circle. The seven colours make six spans of 60
        // degrees each.
        picker->_hueColors = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1},
                              {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}};

        menu = &h.createObject("OptionsMenu", &root->transform());
        menuRect = &rect(*menu, {0, 0}, {100, 40});
        // Starts closed, so the first click on a swatch opens it.
        menu->setActive(false);
        apply = &h.createObject("Apply", &menu->transform()).addComponent<engine::Button>();
        save = &h.createObject("Save", &menu->transform()).addComponent<engine::Button>();
        picker->OptionsMenuGo = menu;
        picker->OptionsMenuRectTransform = menuRect;
        picker->ApplySwatchButton = apply;
        picker->SaveSwatchButton = save;
        for (int i = 0; i < kSwatches; ++i) {
            engine::GameObject& object = h.createObject("Swatch" + std::to_string(i), &root->transform());
            engine::RectTransform& at = rect(object, {-180.0f + 90.0f * static_cast<float>(i), -100.0f}, {30, 30});
            auto& swatch = object.addComponent<editor::SavedSwatchesBase>();
            swatch.ColorPickerRef = picker;
            swatch.ClampAreaRect = area;
            swatch.ImageRef = &object.addComponent<engine::Image>();
            swatch.ButtonRef = &object.addComponent<engine::Button>();
            swatch.SwatchRect = &at;
            swatches[static_cast<std::size_t>(i)] = &swatch;
            // The swatch components and the default colours are two lists matched by index, so
            // both must grow together.
            picker->SavedSwatchesBases.push_back(&swatch);
            picker->DefaultSwatchData.push_back(defaultSwatch(i));
        }
        // Subscribed before the first show(), so an empty dialled afterwards proves that showing
        // the picker called nobody back.
        picker->OnColorValueChanged.subscribe([this](engine::Color c) { dialled.push_back(c); });
    }
    ~PickerFixture() override { engine::DataDirectory::setPath(previousData_); }

    static engine::RectTransform& rect(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
        auto& r = object.addComponent<engine::RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return r;
    }

    // Shows the picker and lets its sliders start.
    void show() {
        picker->Show(true, true);
        h.step();
    }

    // Raises the click event directly, without a pointer position or a hit test.
    void click(engine::Button* button) { button->onClick.raise(); }

    std::filesystem::path swatchFile() const { return folder.path() / "Customisations" / "SwatchData.dat"; }

    // Declared before the harness and so destroyed after it: the scene is gone before the folder
    // is.
    engine::testing::TempDirectory folder;
    engine::testing::Harness h;
    // These pointers do not own anything. They refer to objects created through the harness and
    // are valid for as long as it lives.
    engine::GameObject* root = nullptr;
    engine::RectTransform* area = nullptr;
    editor::ColorPicker* picker = nullptr;
    std::array<engine::Image*, 4> images{};
    std::array<editor::SliderBase*, 4> sliders{};
    engine::GameObject* menu = nullptr;
    engine::RectTransform* menuRect = nullptr;
    engine::Button* apply = nullptr;
    engine::Button* save = nullptr;
    std::array<editor::SavedSwatchesBase*, kSwatches> swatches{};
    std::vector<engine::Color> dialled;

private:
    std::filesystem::path previousData_;
};

}  // namespace editortest
