/*
 * Checks what the input system reports for keys, the mouse and named axes after scripted events.
 * Events queue up on the script and become visible at the next h.step(), which also ends the edges
 * and deltas of the frame before. The axis tests pass a step length, because eased axes move by
 * rate times time.
 */
#include "InputFixture.h"

namespace {

using engine::LogKind;
using inputtest::InputTest;

TEST_F(InputTest, KeyEdgesLastOneFrameAndATapBetweenFramesIsStillSeen) {
    script.press("space");
    h.step();
    EXPECT_TRUE(input.getKey("space"));
    EXPECT_TRUE(input.getKeyDown("space"));
    h.step();
    EXPECT_TRUE(input.getKey("space"));
    EXPECT_FALSE(input.getKeyDown("space"));
    script.release("space");
    h.step();
    EXPECT_FALSE(input.getKey("space"));
    EXPECT_TRUE(input.getKeyUp("space"));

    script.press("`");
    script.release("`");
    h.step();
    // After a tap the key is no longer held at the end of the frame, but both edges are reported
    // together.
    EXPECT_FALSE(input.getKey("`"));
    EXPECT_TRUE(input.getKeyDown("`"));
    EXPECT_TRUE(input.getKeyUp("`"));
    h.step();
    EXPECT_FALSE(input.getKeyDown("`"));
}

TEST_F(InputTest, MouseButtonsPositionDeltaAndWheelArePerFrame) {
    script.moveMouse({100, 50});
    script.moveMouse({110, 45});
    script.press("mouse left");
    script.scroll({0, 2});
    h.step();
    EXPECT_TRUE(input.getKeyDown("mouse left"));
    EXPECT_EQ(input.mousePosition(), engine::Vector2(110, 45));
    // The two moves add up within the frame, and the first counts from (0, 0), so the delta equals
    // the final position.
    EXPECT_EQ(input.mouseDelta(), engine::Vector2(110, 45));
    EXPECT_EQ(input.mouseScrollDelta(), engine::Vector2(0, 2));
    // The axis scales the delta by 0.1: 110 pixels give 11.
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 11.0f);
    h.step();
    EXPECT_EQ(input.mouseDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(input.mouseScrollDelta(), engine::Vector2(0, 0));
    EXPECT_TRUE(input.getKey("mouse left"));
}

TEST_F(InputTest, KeyboardAxisEasesInSnapsOnReversalAndFallsBack) {
    script.press("d");
    h.step(0.1f);
    // The axis rises by 3 per second, so 0.1 s gives 0.3, while the raw value jumps straight to 1.
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(input.getAxisRaw("Horizontal"), 1.0f);
    // Five more steps would add 1.5 to the 0.3; the value stops at 1.
    h.steps(5, 0.1f);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f);
    script.release("d");
    script.press("left");
    h.step(0.1f);
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.3f, 1e-5f);  // snapped to 0 first
    script.release("left");
    h.step(0.1f);
    // With no key held the axis falls back at the same 3 per second, from -0.3 to 0.
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 1e-5f);
}

TEST_F(InputTest, ButtonAxesReadExactlyZeroOrOne) {
    script.press("left ctrl");
    // The step is kept short so that easing would show: at 3 per second the axis would read only
    // 0.03.
    h.step(0.01f);
    EXPECT_EQ(input.getAxis("left ctrl"), 1.0f);
    EXPECT_EQ(input.getAxis("Jump"), 0.0f);
    script.release("left ctrl");
    h.step(0.01f);
    EXPECT_EQ(input.getAxis("left ctrl"), 0.0f);
}

TEST_F(InputTest, AxisTakesWhicheverSourceIsPushedFurthest) {
    int pad = script.connectGamepad("Pad");
    script.gamepad(pad).leftStick = {-0.6f, 0.1f};
    script.press("d");
    h.step(0.1f);
    EXPECT_NEAR(input.getAxis("Horizontal"), -0.6f, 1e-6f);  // keys have eased to 0.3 only
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f);        // 0.1 is inside the dead zone
    // The raw value skips the easing, so here the key's 1 beats the stick's -0.6.
    EXPECT_FLOAT_EQ(input.getAxisRaw("Horizontal"), 1.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndComplainsOnce) {
    h.step();
    EXPECT_EQ(input.getAxis("Fire9"), 0.0f);
    // The second read of the same unknown name must add no further log entry, even though it goes
    // through the other getter.
    EXPECT_EQ(input.getAxisRaw("Fire9"), 0.0f);
    EXPECT_TRUE(h.logged(LogKind::Error, "Input Axis Fire9 is not setup."));
    std::size_t errors = 0;
    for (const auto& m : h.logs()) errors += m.kind == LogKind::Error ? 1 : 0;
    EXPECT_EQ(errors, 1u);
}

TEST_F(InputTest, DefinedAxisReplacesOneOfTheSameName) {
    engine::AxisBinding fly;
    fly.name = "Vertical";
    fly.positive = {"e"};
    // Zero sensitivity means no easing, so the axis reaches 1 in a single step.
    fly.sensitivity = 0;
    input.defineAxis(fly);
    script.press("w");
    script.press("e");
    h.step();
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
    // w stays down, so a reading of 0 shows that the old binding is gone and not merged with the
    // new one.
    script.release("e");
    h.step();
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
}

}  // namespace
