/*
 * Drives input actions with scripted devices and checks which callbacks they raise and in what
 * order. The usual path is to bind controls, attach a Calls recorder, enable the action, queue
 * device changes on the script and let h.step() turn them into a frame. Callbacks come out during
 * that step, except for the cancel that disable() raises itself. Taking the record empties it, so
 * an expectation covers just what happened since the one before.
 */
#include "InputFixture.h"
#include "engine/input/InputAction.h"

namespace {

using engine::InputAction;
using engine::Vector2;
using inputtest::InputTest;

// Records the callbacks of one action as "started", "performed x,y" and "cancelled".
struct Calls {
    std::vector<std::string> list;
    // The handlers keep this recorder's address, so it must not be copied or moved while the
    // action can still call back.
    explicit Calls(InputAction& action) {
        action.started += [this](InputAction&) { list.push_back("started"); };
        action.performed += [this](InputAction& a) {
            Vector2 v = a.readVector2();
            // Values are written in tenths and cut to whole numbers, which keeps float text out of
            // the expectations: a stick at 0.5 reads "5,0", a pressed button "10,0".
            list.push_back("performed " + std::to_string(int(v.x * 10)) + "," + std::to_string(int(v.y * 10)));
        };
        action.cancelled += [this](InputAction&) { list.push_back("cancelled"); };
    }
    std::vector<std::string> take() { return std::exchange(list, {}); }
};

TEST_F(InputTest, ButtonActionPerformsOnPressAndCancelsOnRelease) {
    InputAction jump("JumpInput");
    jump.addBinding("space");
    jump.addBinding("gamepad south");
    Calls calls(jump);
    jump.enable();
    script.press("space");
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"started", "performed 10,0"}));
    EXPECT_TRUE(jump.isPressed());
    EXPECT_TRUE(jump.wasPerformedThisFrame());
    h.step();
    EXPECT_TRUE(calls.take().empty());
    EXPECT_FALSE(jump.wasPerformedThisFrame());
    script.release("space");
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"cancelled"}));
    EXPECT_FALSE(jump.isPressed());
}

TEST_F(InputTest, ATapBetweenFramesPerformsThenCancelsNextFrame) {
    InputAction crouch("CrouchInput");
    crouch.addBinding("c");
    Calls calls(crouch);
    crouch.enable();
    script.press("c");
    script.release("c");
    // Both edges are queued before the step, yet the release is held back a frame so that the
    // press is not lost.
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"started", "performed 10,0"}));
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"cancelled"}));
}

TEST_F(InputTest, ValueActionFollowsTheStrongestBindingUntilZero) {
    InputAction move("PlayerMove", InputAction::Type::Value);
    move.addCompositeBinding("w", "s", "a", "d");
    move.addBinding("gamepad left stick");
    Calls calls(move);
    move.enable();
    int pad = script.connectGamepad("Pad");
    script.press("w");
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"started", "performed 0,10"}));
    script.press("d");
    h.step();
    // The composite does not normalise a diagonal: w and d together give (1, 1).
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"performed 10,10"}));
    h.step();
    EXPECT_TRUE(calls.take().empty());
    script.release("w");
    script.release("d");
    script.gamepad(pad).leftStick = {0.5f, 0.0f};
    h.step();
    // The keys let go in the same step as the stick moves, so the value goes from one non-zero
    // reading to another and neither "cancelled" nor a second "started" appears.
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"performed 5,0"}));
    script.gamepad(pad).leftStick = {};
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"cancelled"}));
    EXPECT_EQ(move.readVector2(), Vector2(0, 0));
}

TEST_F(InputTest, DisabledActionIsSilentAndDisablingMidPressCancels) {
    InputAction fire("BluePortal");
    fire.addBinding("mouse left");
    Calls calls(fire);
    script.press("mouse left");
    h.step();
    EXPECT_TRUE(calls.take().empty());
    // The button is still down from before, and enabling alone raises nothing; the action starts
    // in the next step.
    fire.enable();
    h.step();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"started", "performed 10,0"}));
    fire.disable();
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"cancelled"}));
    EXPECT_EQ(fire.phase(), InputAction::Phase::Disabled);
    h.step();
    EXPECT_TRUE(calls.take().empty());
}

TEST_F(InputTest, ACallbackMayDisableAnotherActionOfTheSameFrame) {
    InputAction first("first"), second("second");
    first.addBinding("x");
    second.addBinding("x");
    Calls secondCalls(second);
    // Both actions are bound to the same key. The first performs before the second has been
    // started, so the second gets no callback at all, not even "cancelled".
    first.performed += [&](InputAction&) { second.disable(); };
    first.enable();
    second.enable();
    script.press("x");
    h.step();
    EXPECT_TRUE(secondCalls.take().empty());
    EXPECT_FALSE(second.enabled());
}

TEST_F(InputTest, AnActionOutlivingItsInputSystemIsLeftDisabled) {
    auto action = std::make_unique<InputAction>("late");
    {
        // This harness dies at the end of the block while the action is still enabled, which is
        // what must disable it.
        engine::testing::Harness other;
        action->enable();
        EXPECT_TRUE(action->enabled());
    }
    EXPECT_FALSE(action->enabled());
    // Destroyed here explicitly, so that the destructor runs inside the test with its input system
    // already gone.
    action.reset();
}

}  // namespace
