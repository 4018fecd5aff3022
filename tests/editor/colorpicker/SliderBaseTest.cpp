// The edit-mode slider: changes outside edit mode spring back, labels and properties follow their formats.

#include <gtest/gtest.h>

#include "editor/colorpicker/SliderBase.h"
#include "engine/testing/Harness.h"

namespace {

class SliderBaseTest : public ::testing::Test {
protected:
    SliderBaseTest() {
        engine::GameObject& object = h.createObject("Slider");
        label = &h.createObject("Label", &object.transform()).addComponent<engine::Text>();
        title = &h.createObject("Title", &object.transform()).addComponent<engine::Text>();
        knob = &h.createObject("Knob", &object.transform()).addComponent<engine::Image>();
        // Differs from the yellow selected colour below, so a test can tell from the knob alone
        // whether the slider is in edit mode.
        knob->color = {0.5f, 0.5f, 0.5f, 1};
        slider = &object.addComponent<editor::SliderBase>();
        slider->SliderValue = label;
        slider->SliderTitle = title;
        slider->KnobImageRef = knob;
        slider->KnobSelectedColor = {1, 1, 0, 1};
        slider->setMaxValue(100);
        // Set without notifying and before the first step. The tests rely on 50 being the value a
        // refused move springs back to.
        slider->setValueWithoutNotify(50);
        // Two separate records: reported takes changes of the value, released takes the value
        // handed over when a press or the selection ends.
        slider->OnFSGSliderValueChanged.subscribe([this](float v) { reported.push_back(v); });
        slider->ActionToInvokeOnPointerRelease.subscribe([this](float v) { released.push_back(v); });
        h.step();
    }

    engine::testing::Harness h;
    engine::Text* label = nullptr;
    engine::Text* title = nullptr;
    engine::Image* knob = nullptr;
    editor::SliderBase* slider = nullptr;
    std::vector<float> reported;
    std::vector<float> released;
};

// Outside edit mode a move to 60 is undone and not reported. A difference as small as rounding is
// let through, so float noise does not set off a spring back.
TEST_F(SliderBaseTest, AMoveOutsideEditModeSpringsBackUnlessItIsOnlyRounding) {
    slider->setValue(60);  // a keyboard move while merely selected
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_TRUE(reported.empty());
    slider->setValue(50.00001f);
    EXPECT_FLOAT_EQ(slider->value(), 50.00001f) << "equal but for rounding";
}

// The spring-back value follows only moves larger than a twentieth of the range, here 5. Going
// from 50 to 53 leaves it at 50, going on to 60 replaces it. After DeselectSlider the move to 20
// therefore returns to 60, not to 50.
TEST_F(SliderBaseTest, InEditModeAChangeReportsAndLabelsAndOnlyALargeMoveTakesANewSpringBackValue) {
    slider->SetInteraction(true);
    slider->setValue(53);
    EXPECT_EQ(reported, std::vector<float>{53});
    EXPECT_EQ(label->text, "53.0");
    EXPECT_FLOAT_EQ(slider->previousValue(), 50) << "3 is within a twentieth of the range";
    slider->setValue(60);
    EXPECT_FLOAT_EQ(slider->previousValue(), 60);
    slider->DeselectSlider();
    slider->setValue(20);
    EXPECT_FLOAT_EQ(slider->value(), 60);
}

// Pressing turns navigation off and colours the knob; releasing restores the colour and hands over
// the value once. Losing the selection hands the value over a second time but does not end edit
// mode.
TEST_F(SliderBaseTest, PressAndReleaseEnterAndLeaveEditMode) {
    slider->navigation.mode = engine::Navigation::Mode::Vertical;
    h.step();
    engine::PointerEventData press;
    slider->onPointerDown(press);
    EXPECT_TRUE(slider->CanChangeValue);
    EXPECT_EQ(knob->color, engine::Color(1, 1, 0, 1));
    EXPECT_EQ(slider->navigation.mode, engine::Navigation::Mode::None);
    slider->setValue(70);
    slider->onPointerUp(press);
    EXPECT_FALSE(slider->CanChangeValue);
    EXPECT_EQ(knob->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(released, std::vector<float>{70});
    slider->ToggleSlider();
    EXPECT_TRUE(slider->CanChangeValue);
    slider->onDeselect();
    EXPECT_TRUE(slider->CanChangeValue) << "losing the selection reports the value but keeps edit mode";
    EXPECT_EQ(released.size(), 2u);
}

// The slider holds displayed value / Increment, so 10 at an increment of 0.5 becomes 20, and
// listeners get that raw 20. The move works outside edit mode, and the second argument decides
// whether listeners hear of it. The label multiplies back: 30 * 0.5 reads 15.0.
TEST_F(SliderBaseTest, ForceSetValueMovesInDisplayedUnitsWithoutTouchingTheKnob) {
    slider->Increment = 0.5f;
    slider->ForceSetValue(10, true);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_EQ(reported, std::vector<float>{20});
    EXPECT_FALSE(slider->CanChangeValue);
    EXPECT_EQ(knob->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    slider->ForceSetValue(15, false);
    EXPECT_FLOAT_EQ(slider->value(), 30);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(label->text, "15.0");
}

// Each bound is divided by the increment and then rounded, with halves going to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4. With an increment of 0.5 the bounds 1 and 10 become
// 2 and 20.
TEST_F(SliderBaseTest, PropertiesRoundTheBoundsHalfToEvenAndSetTheFormat) {
    struct Case {
        float min, max, increment;
        editor::SliderBase::ValueFormat format;
        float minimum, maximum;
        const char* pattern;
    };
    using Format = editor::SliderBase::ValueFormat;
    const Case cases[] = {
        {0, 2.5f, 1, Format::TwoDecimal, 0, 2, "{0:0.00}"},
        {0, 3.5f, 1, Format::WholeNumbers, 0, 4, "{0:0}"},
        {1, 10, 0.5f, Format::OneDecimal, 2, 20, "{0:0.0}"},
        {0, 5, 1, Format::None, 0, 5, "{0:0.0}"},  // None keeps the format it had
    };
    for (const Case& c : cases) {
        // Reset on each pass, so that the None case is checked against a known format and not
        // against the one left by the case before.
        slider->SliderValueFormat = "{0:0.0}";
        slider->SetSliderProperties(c.min, c.max, c.increment, "Blend", c.format);
        EXPECT_FLOAT_EQ(slider->minValue(), c.minimum);
        EXPECT_FLOAT_EQ(slider->maxValue(), c.maximum);
        EXPECT_EQ(slider->SliderValueFormat, c.pattern);
    }
    EXPECT_EQ(title->text, "Blend");
    slider->SetSliderProperties(0, 10, 0.5f, "", Format::TwoDecimal);
    EXPECT_EQ(title->text, "Blend") << "an empty title keeps the old one";
    // Stored as 1.5 / 0.5 = 3 and shown as 3 * 0.5 with the two decimals just set.
    slider->ForceSetValue(1.5f, false);
    EXPECT_EQ(label->text, "1.50");
}

// The value is cut down to a whole index, so 2.5 still shows the entry at 2. With three texts the
// value 3 is past the end and falls back to the number format.
TEST_F(SliderBaseTest, ValueTextsStandInForTheValuesBelowTheirCount) {
    slider->ValueStringKeys = {"Off", "Low", "High"};
    const std::pair<float, const char*> cases[] = {{0, "Off"}, {2, "High"}, {2.5f, "High"}, {3, "3.0"}};
    for (const auto& [value, text] : cases) {
        slider->ForceSetValue(value, false);
        EXPECT_EQ(label->text, text) << value;
    }
}

}  // namespace
