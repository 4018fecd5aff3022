/*
 * Checks touches, gamepads and typed text as the input system reports them frame by frame. Changes
 * are queued on the script and show up at the next h.step(). Touches and pads keep state from
 * frame to frame, so the tests step repeatedly to see a finger end and then vanish, or a pad's
 * slot stay behind, while typed text lasts a single frame.
 */
#include "InputFixture.h"

namespace {

using engine::TouchPhase;
using inputtest::InputTest;

TEST_F(InputTest, TouchesGoThroughTheirPhasesWithDeltas) {
    script.touchDown(3, {10, 10});
    h.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 3);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    h.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    script.touchMove(3, {15, 8});
    h.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    // The delta runs from the previous position to the new one: (15 - 10, 8 - 10).
    EXPECT_EQ(input.getTouch(0).deltaPosition, engine::Vector2(5, -2));
    script.touchUp(3);
    h.step();
    // An ended touch stays in the list for one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    h.step();
    EXPECT_EQ(input.touchCount(), 0);
    // With no touches left, index 0 is already out of range.
    EXPECT_THROW(input.getTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapBetweenTwoFramesBeginsThenEnds) {
    script.touchDown(0, {5, 5});
    // Down and up fall between the same two frames; the end is held over to the second so that
    // neither phase is skipped.
    script.touchUp(0);
    h.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    h.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    h.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheirOrderAndCancelIsReported) {
    for (int id = 0; id < 5; ++id) script.touchDown(10 + id, {float(id), 0});
    h.step();
    ASSERT_EQ(input.touchCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(input.getTouch(i).fingerId, 10 + i);
    script.touchCancel(12);
    h.step();
    // Finger 12 was the third to go down, so it sits at index 2, and the cancel does not move it.
    EXPECT_EQ(input.getTouch(2).phase, TouchPhase::Canceled);
    h.step();
    // Like an ended touch, a cancelled one is dropped a frame after it was reported.
    EXPECT_EQ(input.touchCount(), 4);
}

TEST_F(InputTest, UnpluggedPadsLeaveAnEmptyNameInTheirSlot) {
    h.step();
    EXPECT_TRUE(input.getJoystickNames().empty());
    int first = script.connectGamepad("Pad A");
    int second = script.connectGamepad("Pad B");
    h.step();
    EXPECT_EQ(input.getJoystickNames(), (std::vector<std::string>{"Pad A", "Pad B"}));
    script.disconnectGamepad(first);
    h.step();
    // The slot is kept empty rather than removed, so Pad B keeps its index of 1.
    EXPECT_EQ(input.getJoystickNames(), (std::vector<std::string>{"", "Pad B"}));
    // A newly connected pad takes the freed slot before a new one is added.
    EXPECT_EQ(script.connectGamepad("Pad C"), first);
    EXPECT_EQ(second, 1);
}

TEST_F(InputTest, GamepadButtonsReadByControlNameOnAnyPad) {
    script.connectGamepad("A");
    int b = script.connectGamepad("B");
    // Only the second pad is pressed; the control name and the "Jump" axis must still see it.
    script.setButton(b, engine::GamepadButton::South, true);
    h.step();
    EXPECT_TRUE(input.getKeyDown("gamepad south"));
    EXPECT_TRUE(input.getKey("gamepad south"));
    EXPECT_EQ(input.getAxis("Jump"), 1.0f);
    h.step();
    EXPECT_FALSE(input.getKeyDown("gamepad south"));
    script.setButton(b, engine::GamepadButton::South, false);
    h.step();
    EXPECT_TRUE(input.getKeyUp("gamepad south"));
}

TEST_F(InputTest, TypedTextIsThisFramesOnly) {
    script.type("При");
    script.type("vet");
    h.step();
    // Text typed in several pieces before a step is joined in order.
    EXPECT_EQ(input.inputString(), "Приvet");
    h.step();
    EXPECT_EQ(input.inputString(), "");
}

}  // namespace
