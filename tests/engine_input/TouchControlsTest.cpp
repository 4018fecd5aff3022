/*
 * Checks when the input system reports touch support and how TouchControls shows or hides its
 * objects accordingly. The script supplies touches and the screen flag, and h.step() brings them
 * into the input system before they are read.
 */
#include "InputFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchControls.h"

namespace {

using inputtest::InputTest;

// The reported screen flag can be withdrawn, but a past touch can't: support stays true after the
// finger has lifted and touchCount() is back to 0.
TEST_F(InputTest, TouchIsSupportedWhenTheScreenSaysSoOrAFingerHasTouched) {
    h.step();
    EXPECT_FALSE(input.touchSupported()) << "a desktop";
    script.setTouchScreen(true);
    h.step();
    EXPECT_TRUE(input.touchSupported()) << "a reported touch screen";
    script.setTouchScreen(false);
    h.step();
    EXPECT_FALSE(input.touchSupported()) << "the screen went away";
    script.touchDown(0, {5, 5});
    script.touchUp(0);
    for (int frame = 0; frame < 3; ++frame) h.step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.touchSupported()) << "a finger touched once: the device has touch from then on";
}

class TouchControlsTest : public InputTest {
protected:
    engine::GameObject& pad = h.createObject("Pad");
    engine::GameObject& button = h.createObject("Button");

    engine::TouchControls& make() {
        // Woken with its controls set, as a scene wakes it.
        engine::GameObject& holder = h.createObject("TouchControls");
        // An inactive holder keeps the component asleep until its list is filled; setActive(true)
        // below then wakes it with both objects known.
        holder.setActive(false);
        auto& controls = holder.addComponent<engine::TouchControls>();
        controls.controls = {engine::Ref<engine::GameObject>(&pad), engine::Ref<engine::GameObject>(&button)};
        holder.setActive(true);
        return controls;
    }
};

TEST_F(TouchControlsTest, ControlsAreHiddenOnADesktopFromTheFirstFrameAndShownOnceAFingerTouches) {
    // The first two expectations run before a step, so the hiding has to happen during waking and
    // not in a later update.
    make();
    EXPECT_FALSE(pad.activeSelf()) << "hidden when it wakes, before anything is drawn";
    EXPECT_FALSE(button.activeSelf());
    h.step();
    EXPECT_FALSE(pad.activeSelf());
    script.touchDown(1, {50, 50});
    h.step();
    EXPECT_TRUE(pad.activeSelf());
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(TouchControlsTest, OnATouchScreenTheControlsStayAndTheirOwnHidingIsKept) {
    script.setTouchScreen(true);
    // The flag needs a frame to reach the input system before the controls wake.
    h.step();
    make();
    h.step();
    EXPECT_TRUE(pad.activeSelf());
    // A button its game code hides (nothing to use in reach) stays hidden: only a change of device applies.
    button.setActive(false);
    h.step();
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
