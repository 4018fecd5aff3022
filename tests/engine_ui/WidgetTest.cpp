/*
 * Drives toggles, sliders, dropdowns and buttons as a user would and checks the value, the change
 * callbacks and the rectangles that follow. The tests place widgets on the shared canvas, so
 * pointer positions are canvas pixels with y growing upwards. Most of them call the event system
 * directly, and the effect is there when the call returns. The last two go through scripted keys
 * and a gamepad instead, so they must step a frame before the input has any effect.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Slider;
using uitest::UiTest;

// The toggle starts on, so the click turns it off and the submit turns it on again. No select() is
// needed before the submit because the press has already selected the toggle.
TEST_F(UiTest, ToggleFlipsOnClickAndSubmitAndShowsItsMark) {
    engine::GameObject& o = panel("toggle", {0, 0, 100, 100});
    // The mark covers only the 20 x 20 corner at the origin, so the click at (50, 50) lands on the
    // toggle's own image.
    auto& mark = panel("mark", {0, 0, 20, 20}, &o).getComponent<engine::Image>()[0];
    auto& toggle = o.addComponent<engine::Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> changes;
    toggle.onValueChanged += [&](bool on) { changes.push_back(on); };
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    events.submit();
    EXPECT_TRUE(toggle.isOn());
    toggle.setIsOnWithoutNotify(false);
    // The toggle is already off after the silent call, so this assignment reports nothing and the
    // list keeps just the click and the submit.
    toggle.setIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(mark.enabled());
}

// The slider covers x 100 to 300 and y 100 to 120, so a horizontal press at x gives (x - 100) /
// 200 of the range. Every notified value is appended to changes in order.
class SliderTest : public UiTest {
protected:
    Slider& slider = panel("slider", {100, 100, 200, 20}).addComponent<Slider>();
    std::vector<float> changes;
    SliderTest() {
        slider.onValueChanged += [this](float v) { changes.push_back(v); };
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongItsRectangle) {
    // The value is 0 and stays 0 under the new maximum, so no change is reported here.
    slider.setMaxValue(10);
    events.pointerDown(0, {150, 110});
    // (150 - 100) / 200 = 0.25, and a quarter of 10 is 2.5.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    events.pointerMove(0, {153, 110});  // no threshold for sliders
    EXPECT_FLOAT_EQ(slider.value(), 2.65f);
    // The pointer is far past the right edge at 300. The drag still belongs to the slider and the
    // value stops at the maximum.
    events.pointerMove(0, {500, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    events.pointerUp(0, {500, 110});
    // Mirroring the axis turns the same press at 150 from 0.25 into 0.75 of the range.
    slider.setDirection(Slider::Direction::RightToLeft);
    events.pointerDown(0, {150, 110});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    // The four entries are 2.5, 2.65, 10 and 7.5. Changing the maximum and the direction added
    // none.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueAlongItsAxis) {
    // The fill has no size of its own, so its rectangle is exactly what the slider's anchors span.
    auto& fill = place("fill", {0, 0, 0, 0}, &slider.gameObject()).getComponent<engine::RectTransform>()[0];
    auto& handle = place("handle", {0, 0, 10, 0}, &slider.gameObject()).getComponent<engine::RectTransform>()[0];
    // A centred pivot puts the middle of the handle, not its edge, on the value.
    handle.pivot = {0.5f, 0.5f};
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.setMaxValue(4);
    // 1 of 4 is 0.25 of the range. The two reversed directions therefore expect 0.75 in the table.
    slider.setValue(1);
    using D = Slider::Direction;
    const struct {
        D direction;
        // The fill reaches from the starting edge to the value. The handle's two anchors coincide
        // along the axis and stretch from 0 to 1 across it.
        engine::Vector2 fillMin, fillMax, handleMin, handleMax;
    } cases[] = {
        {D::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {D::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {D::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
        {D::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}},
    };
    for (const auto& c : cases) {
        slider.setDirection(c.direction);
        const int d = static_cast<int>(c.direction);
        EXPECT_EQ(fill.anchorMin, c.fillMin) << d;
        EXPECT_EQ(fill.anchorMax, c.fillMax) << d;
        EXPECT_EQ(handle.anchorMin, c.handleMin) << d;
        EXPECT_EQ(handle.anchorMax, c.handleMax) << d;
    }
    // A press moves the fill to the pointer: the slider spans x 100 to 300.
    slider.setDirection(D::LeftToRight);
    events.pointerDown(0, {250, 110});
    // (160 - 100) / 200 = 0.3, so the fill ends at 100 + 0.3 * 200 = 160 and the handle is centred
    // there.
    events.pointerMove(0, {160, 110});
    EXPECT_FLOAT_EQ(fill.screenRect().xMax(), 160);
    EXPECT_FLOAT_EQ(handle.screenRect().center().x, 160);
    events.pointerUp(0, {160, 110});
    // A value pushed without notification (as the settings do at start) shows too.
    slider.setValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(fill.screenRect().xMax(), 300);
}

// The cases run on one slider, so each result is also the starting point that decides whether the
// next one notifies.
TEST_F(SliderTest, ValuesStayInRangeRoundToWholeNumbersAndNotifyOnlyOnChange) {
    slider.setMinValue(0);
    slider.setMaxValue(120);
    slider.setWholeNumbers(true);
    const struct {
        float set;
        // Halves go to the even neighbour: 60.5 becomes 60 and 61.5 becomes 62. Values outside 0
        // to 120 end at the nearer limit.
        float value;
    } cases[] = {{60.4f, 60}, {60.5f, 60}, {61.5f, 62}, {-5, 0}, {300, 120}};
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.value) << c.set;
    }
    // Five assignments give four notifications because 60.5 rounds to the 60 already held.
    EXPECT_EQ(changes, (std::vector<float>{60, 62, 0, 120}));
    slider.setValueWithoutNotify(30);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    // Lowering the maximum below the current 30 pulls the value down to 20, and this correction
    // does notify.
    slider.setMaxValue(20);
    EXPECT_FLOAT_EQ(slider.value(), 20);
    EXPECT_EQ(changes.back(), 20);
}

TEST_F(SliderTest, KeyboardMovesStepTheValueWhenNoWidgetLiesThatWay) {
    slider.setMaxValue(10);
    slider.setValue(5);
    slider.select();
    // Nothing lies to the right yet, so the move changes the value instead of the selection.
    events.navigate(engine::MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider.value(), 6);
    // With a button to the right, the same move selects it and leaves the slider at 6.
    auto& next = panel("next", {400, 100, 50, 20}).addComponent<engine::Button>();
    events.navigate(engine::MoveDirection::Right);
    EXPECT_EQ(events.selected(), &next);
    EXPECT_FLOAT_EQ(slider.value(), 6);
    slider.select();
    // With navigation off the button is no longer a target, so the move steps the value again
    // although the button is still there.
    slider.navigation.mode = engine::Navigation::Mode::None;
    events.navigate(engine::MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider.value(), 7);
    events.navigate(engine::MoveDirection::Up);  // across its axis: nothing
    EXPECT_FLOAT_EQ(slider.value(), 7);
}

TEST_F(UiTest, DropdownReplacesOptionsKeepsTheChoiceInRangeAndShowsIt) {
    engine::GameObject& o = panel("resolution", {0, 0, 200, 30});
    auto& caption = place("caption", {0, 0, 200, 30}, &o).addComponent<engine::Text>();
    auto& dropdown = o.addComponent<engine::Dropdown>();
    dropdown.captionText = &caption;
    std::vector<int> changes;
    dropdown.onValueChanged += [&](int v) { changes.push_back(v); };
    dropdown.setValue(3);  // no options yet: ignored
    EXPECT_EQ(dropdown.value(), 0);
    dropdown.clearOptions();
    dropdown.addOptions({"2400 x 1080", "1920 x 864", "1600 x 720", "1371 x 617", "1200 x 540"});
    // The silent setter still has to redraw the caption; only the callback is left out.
    dropdown.setValueWithoutNotify(2);
    EXPECT_EQ(caption.text, "1600 x 720");
    // Index 9 is cut to the last of the five options, 4. Setting 4 again is no change, so a single
    // notification is recorded.
    dropdown.setValue(9);
    EXPECT_EQ(dropdown.value(), 4);
    dropdown.setValue(4);
    EXPECT_EQ(changes, (std::vector<int>{4}));

    events.pointerDown(0, {10, 10});
    events.pointerUp(0, {10, 10});
    EXPECT_TRUE(dropdown.expanded());
    // Choosing an option sets the value and closes the list in one call, which is why the later
    // selectOption(3) finds it closed.
    dropdown.selectOption(1);
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(caption.text, "1920 x 864");
    dropdown.selectOption(3);  // closed: a stale tap does nothing
    EXPECT_EQ(dropdown.value(), 1);
}

// All five widgets lie on one canvas. Seen from the centre at (500, 250), right is nearer than
// farRight, and up is straight above while upLeft is far to the side.
TEST_F(UiTest, AutomaticNavigationPicksTheNearestWidgetInTheDirection) {
    auto& centre = panel("centre", {450, 200, 100, 100}).addComponent<engine::Button>();
    auto& right = panel("right", {700, 220, 100, 60}).addComponent<engine::Button>();
    auto& farRight = panel("farRight", {900, 200, 50, 100}).addComponent<engine::Button>();
    auto& up = panel("up", {450, 400, 100, 50}).addComponent<engine::Button>();
    auto& upLeft = panel("upLeft", {100, 350, 100, 50}).addComponent<engine::Button>();
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Right), &right);
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Up), &up);
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Down), nullptr);
    EXPECT_EQ(right.findSelectable(engine::MoveDirection::Right), &farRight);
    // A widget that can't be used is no candidate, so the search falls back to upLeft even though
    // it lies 350 pixels to the left.
    up.setInteractable(false);
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Up), &upLeft);
    centre.navigation.mode = engine::Navigation::Mode::Horizontal;
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Up), nullptr);
    centre.navigation.mode = engine::Navigation::Mode::Explicit;
    // Explicit mode follows the assigned links alone. farRight is reached by Up although it isn't
    // above, and Right finds nothing because no link is set for it.
    centre.navigation.selectOnUp = &farRight;
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Up), &farRight);
    EXPECT_EQ(centre.findSelectable(engine::MoveDirection::Right), nullptr);
}

// The first frame with the key down moves at once. The next four frames of 0.1 s do nothing, the
// fifth moves again, and from then on each frame moves one further.
TEST_F(UiTest, HeldArrowMovesOnceThenRepeatsAfterTheDelay) {
    std::vector<engine::Button*> row;
    for (int i = 0; i < 8; ++i) {
        std::string name = 'b' + std::to_string(i);
        row.push_back(&panel(name.c_str(), {float(i) * 120, 0, 100, 50}).addComponent<engine::Button>());
    }
    row[0]->select();
    script.press("right");
    h.step(0.1f);
    EXPECT_EQ(events.selected(), row[1]);
    h.steps(4, 0.1f);  // 0.4 s held: still inside the delay
    EXPECT_EQ(events.selected(), row[1]);
    h.step(0.1f);
    EXPECT_EQ(events.selected(), row[2]);
    h.step(0.1f);
    EXPECT_EQ(events.selected(), row[3]);
    script.release("right");
    // This frame passes with no direction held, so the gamepad press that follows counts as a new
    // one and moves at once.
    h.step(0.1f);
    int pad = script.connectGamepad("Pad");
    script.setButton(pad, engine::GamepadButton::DpadRight, true);
    h.step(0.1f);
    EXPECT_EQ(events.selected(), row[4]);
}

TEST_F(UiTest, SubmitClicksTheSelectedButton) {
    auto& ok = panel("ok", {0, 0, 100, 100}).addComponent<engine::Button>();
    int clicks = 0;
    ok.onClick += [&] { ++clicks; };
    script.press("return");
    h.step();
    EXPECT_EQ(clicks, 0);  // nothing selected
    script.release("return");
    ok.select();
    // The key goes up and down again before the next frame and still counts as one new press.
    script.press("return");
    h.step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
