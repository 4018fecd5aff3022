#pragma once
// A slider whose value changes only in edit mode, so pointer, keyboard and gamepad navigation share one rule: a
// press enters edit mode and a release leaves it; outside edit mode a move by navigation springs back to the value
// the slider held before. In edit mode each change updates the value label and raises OnFSGSliderValueChanged.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class SliderBase : public engine::Slider {
public:
    enum class ValueFormat : std::int32_t { WholeNumbers = 0, OneDecimal = 1, TwoDecimal = 2, None = 3 };

    engine::Ref<engine::Image> KnobImageRef;
    float Increment = 1.0f;  // one slider step in displayed units
    engine::Color KnobSelectedColor = engine::Color::white();
    std::vector<std::string> ValueStringKeys;  // shown instead of the number for values below their count
    engine::Ref<engine::Text> SliderTitle;
    engine::Ref<engine::Text> SliderValue;
    std::string SliderValueFormat = "{0:0.0}";
    bool CanChangeValue = false;
    engine::Event<float> OnFSGSliderValueChanged;
    engine::Event<float> ActionToInvokeOnPointerRelease;

    ENGINE_REFLECT_DERIVED(SliderBase, engine::Slider, KnobImageRef, Increment, KnobSelectedColor, ValueStringKeys,
                           SliderTitle, SliderValue, SliderValueFormat)

    void start() override;
    void onDestroy() override;

    // Sets the displayed value v (the raw value v / Increment), raising OnFSGSliderValueChanged when sendCallback;
    // the value to spring back to becomes v. Knob colour and navigation stay as they are.
    void ForceSetValue(float value, bool sendCallback);
    // Bounds in displayed units divided by the increment, each rounded to a whole number (halves to even); the
    // label format from the table unless None; the title unless empty.
    void SetSliderProperties(float min, float max, float increment, const std::string& title, ValueFormat format);
    // Enters or leaves edit mode: navigation is off and the knob shows KnobSelectedColor while editing.
    void SetInteraction(bool state);
    void ToggleSlider();
    void DeselectSlider();

    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void onDeselect() override;

    float previousValue() const { return _previousSliderValue; }

    // The label pattern of a value format; "" for None.
    static std::string formatPattern(ValueFormat format);

private:
    void onOwnValueChanged(float value);
    void UpdateLabel();

    engine::Color _initialKnobColor;
    engine::Navigation _noNavigation;
    engine::Navigation _initialNavigation;
    float _previousSliderValue = 0.0f;
    engine::Event<float>::Handle ownChange_ = 0;
};

}  // namespace editor
