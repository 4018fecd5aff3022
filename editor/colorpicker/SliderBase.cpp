/*
 * Filters the base slider's value changes through one flag, CanChangeValue. Each change reaches
 * onOwnValueChanged, which either moves the slider back or updates the label and tells the
 * listeners. Pointer presses open the flag and releases close it, while ForceSetValue opens it
 * just long enough to set a value from code. start must run first, since it subscribes the handler
 * and captures the look and navigation that leaving edit mode restores.
 */
#include "editor/colorpicker/SliderBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"
#include "engine/text/NumberFormat.h"

namespace editor {

namespace {

// Equal but for rounding: closer than a millionth of the larger magnitude, or than the tiniest floats.
bool approximately(float a, float b) {
    // The floor matters at zero: for two zeros the relative part is 0, and 0 < 0 would call them
    // different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

std::string SliderBase::formatPattern(ValueFormat format) {
    switch (format) {
    case ValueFormat::WholeNumbers: return "{0:0}";
    case ValueFormat::OneDecimal: return "{0:0.0}";
    case ValueFormat::TwoDecimal: return "{0:0.00}";
    case ValueFormat::None: break;
    }
    return "";
}

void SliderBase::start() {
    ownChange_ = onValueChanged.subscribe([this](float value) { onOwnValueChanged(value); });
    if (engine::Image* knob = KnobImageRef.get()) _initialKnobColor = knob->color;
    _initialNavigation = navigation;
    _noNavigation = navigation;
    _noNavigation.mode = engine::Navigation::Mode::None;
    _previousSliderValue = value();
}

void SliderBase::onDestroy() { onValueChanged.unsubscribe(ownChange_); }

void SliderBase::onOwnValueChanged(float changed) {
    // When the restored value comes back here it matches, so the slider is not moved again.
    // Neither the label nor the listeners hear of a refused move.
    if (!CanChangeValue) {
        // Navigation moved the slider outside edit mode: back to where it stood, which raises this once more.
        if (!approximately(changed, _previousSliderValue)) setValue(_previousSliderValue);
        return;
    }
    UpdateLabel();
    OnFSGSliderValueChanged.raise(changed);
}

void SliderBase::UpdateLabel() {
    if (engine::Text* label = SliderValue.get()) {
        const float shown = value();
        // The value is truncated to an index: with three keys, 2.7 shows the third and 3 falls
        // through to the number.
        if (!ValueStringKeys.empty() && shown < static_cast<float>(ValueStringKeys.size()) && shown >= 0.0f)
            label->text = ValueStringKeys[static_cast<std::size_t>(shown)];
        else
            label->text = engine::text::formatNumber(SliderValueFormat, shown * Increment);
    }
    // Small steps keep the old spring-back value; only a move of a twentieth of the range takes a new one.
    const float threshold = std::floor((maxValue() - minValue()) / 20.0f);
    // For a range of 0 to 100 the threshold is 5: from 50, a move to 55 keeps 50 and a move to 56
    // stores 56. A range below 20 gives a threshold of 0, so any difference is stored.
    if (std::fabs(value() - _previousSliderValue) > threshold) _previousSliderValue = value();
}

void SliderBase::ForceSetValue(float v, bool sendCallback) {
    // Without the flag, onOwnValueChanged would refuse the new value. The label is updated by hand
    // below because a silent set does not run that handler.
    CanChangeValue = true;
    if (sendCallback)
        setValue(v / Increment);
    else
        setValueWithoutNotify(v / Increment);
    _previousSliderValue = v;
    UpdateLabel();
    CanChangeValue = false;
}

void SliderBase::SetSliderProperties(float min, float max, float increment, const std::string& title,
                                     ValueFormat format) {
    Increment = increment;
    // The increment must not be 0. A range of 0 to 1 in steps of 0.05 becomes 0 to 20, and a
    // slider value of 7 then shows as 0.35.
    setMinValue(static_cast<float>(engine::math::roundHalfToEven(min / increment)));
    setMaxValue(static_cast<float>(engine::math::roundHalfToEven(max / increment)));
    if (format != ValueFormat::None) SliderValueFormat = formatPattern(format);
    if (!title.empty())
        if (engine::Text* shown = SliderTitle.get()) shown->text = title;
}

// Leaving edit mode restores what start captured, so a navigation or knob colour assigned later is
// lost here.
void SliderBase::SetInteraction(bool state) {
    CanChangeValue = state;
    navigation = state ? _noNavigation : _initialNavigation;
    if (engine::Image* knob = KnobImageRef.get()) knob->color = state ? KnobSelectedColor : _initialKnobColor;
}

void SliderBase::ToggleSlider() { SetInteraction(!CanChangeValue); }

void SliderBase::DeselectSlider() { SetInteraction(false); }

void SliderBase::onPointerDown(engine::PointerEventData& event) {
    // Edit mode first, so that the press's own move of the value counts.
    SetInteraction(true);
    Slider::onPointerDown(event);
}

// The base class handles the release while edit mode is still on, so a move it makes still counts.
// Listeners are told last and find edit mode closed.
void SliderBase::onPointerUp(engine::PointerEventData& event) {
    Slider::onPointerUp(event);
    SetInteraction(false);
    ActionToInvokeOnPointerRelease.raise(value());
}

void SliderBase::onDeselect() { ActionToInvokeOnPointerRelease.raise(value()); }

}  // namespace editor
