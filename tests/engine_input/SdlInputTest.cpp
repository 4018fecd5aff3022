/*
 * Feeds hand-built SDL events to an SdlInput and checks what the engine's InputSystem reports
 * after the next frame. The fixture's helpers fill in an SDL_Event and pass it to handle();
 * h.step() then runs a frame, so the expectations on input come after a step. The window is set to
 * 800x600 over a screen of 400x300, which makes window distances halve and the y axis flip on the
 * way in. The controller test goes through SDL's own event queue instead, using a virtual
 * joystick.
 */
#include <string>

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/testing/Harness.h"

namespace {

using engine::SdlInput;
using engine::Vector2;

class DesktopInput : public ::testing::Test {
protected:
    // Two window pixels make one screen pixel, so a position that skipped the scaling shows up as
    // a wrong number.
    DesktopInput() { sdl.setSizes({800, 600}, {400, 300}); }

    // Sets the scancode and leaves the rest of the event zero, so a key's name can't come from the
    // layout-dependent key symbol.
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        sdl.handle(e);
    }
    // For motion, x and y serve as both position and relative movement, and button is ignored.
    // `which` tells a real mouse (0) from the mouse events SDL makes out of touches.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.xrel = x;
            e.motion.yrel = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        sdl.handle(e);
    }
    // x and y are fractions of the window from its top left, as SDL reports touches: 0.25 across a
    // 400 pixel screen is 100.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.handle(e);
    }

    // Declaration order matters: input refers into the runtime that h owns, and sdl is built on
    // input. Destruction runs the other way, so sdl goes first.
    engine::testing::Harness h;
    engine::InputSystem& input = h.runtime().system<engine::InputSystem>();
    SdlInput sdl{input};
};

// The keypad has names of its own: its 5 is "[5]", and its Enter is "enter" where the main one is
// "return".
TEST(DesktopKeys, KeysAreNamedByTheirPlaceOnAUsKeyboard) {
    struct Case {
        SDL_Scancode code;
        const char* name;
    };
    const Case cases[] = {
        {SDL_SCANCODE_W, "w"},
        {SDL_SCANCODE_SPACE, "space"},
        {SDL_SCANCODE_LCTRL, "left ctrl"},
        {SDL_SCANCODE_RETURN, "return"},
        {SDL_SCANCODE_GRAVE, "`"},
        {SDL_SCANCODE_UP, "up"},
        {SDL_SCANCODE_ESCAPE, "escape"},
        {SDL_SCANCODE_KP_5, "[5]"},
        {SDL_SCANCODE_KP_ENTER, "enter"},
        {SDL_SCANCODE_F1, "f1"},
        {SDL_SCANCODE_RSHIFT, "right shift"},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::keyName(c.code), c.name);
}

// Space goes down and up before one step, so getKeyDown reports the press although getKey already
// says released. The typed text equals the text event exactly, so the W and space key events add
// no characters of their own.
TEST_F(DesktopInput, KeysAndTypingReachTheFrame) {
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_SPACE, true);
    key(SDL_SCANCODE_SPACE, false);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Жw", sizeof(text.text.text));
    sdl.handle(text);
    h.step();
    EXPECT_TRUE(input.getKey("w"));
    EXPECT_TRUE(input.getKeyDown("space")) << "a tap between two frames";
    EXPECT_FALSE(input.getKey("space"));
    EXPECT_EQ(input.inputString(), "Жw");
    EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), 1.0f);
}

// Window (200, 150) halves to (100, 75) from the top; measured from the bottom of a 300 pixel
// screen that is y = 300 - 75 = 225.
TEST_F(DesktopInput, TheMouseLandsInScreenPixelsFromTheBottomLeft) {
    mouse(SDL_MOUSEMOTION, 200, 150);
    mouse(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_BUTTON_RIGHT);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    sdl.handle(wheel);
    h.step();
    EXPECT_EQ(input.mousePosition(), Vector2(100, 225)) << "the window is twice the screen";
    EXPECT_TRUE(input.getKey("mouse right"));
    EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));

    // If this event counted as the mouse, the position would become (200, 300).
    mouse(SDL_MOUSEMOTION, 400, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    h.step();
    EXPECT_EQ(input.mousePosition(), Vector2(100, 225)) << "touches are not the mouse";
}

// While locked, the position stays at (100, 225) and the movement still arrives: (10, 20) halves
// to (5, 10), and y changes sign because window y grows downwards.
TEST_F(DesktopInput, ALockedCursorGivesMotionOnly) {
    mouse(SDL_MOUSEMOTION, 200, 150);
    h.step();
    sdl.applyCursorLock(true);
    mouse(SDL_MOUSEMOTION, 10, 20);  // relative 10, 20 in window pixels
    h.step();
    EXPECT_EQ(input.mousePosition(), Vector2(100, 225));
    EXPECT_EQ(input.mouseDelta(), Vector2(5, -10)) << "screen pixels, +Y up";
    sdl.applyCursorLock(false);
}

// SDL's ids 901 and 902 become 0 and 1. Once 901 has lifted and a frame has passed, 903 takes id
// 0, while 902 is still down.
TEST_F(DesktopInput, FingersGetTheLowestFreeIds) {
    finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f);
    h.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    EXPECT_EQ(input.getTouch(0).position, Vector2(100, 225));
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
    finger(SDL_FINGERUP, 901, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 902, 0.75f, 0.5f);
    h.step();
    finger(SDL_FINGERDOWN, 903, 0.1f, 0.1f);
    h.step();
    ASSERT_EQ(input.touchCount(), 2);
    bool reused = false;
    // Searches by id and position, so the order of the touches doesn't matter; x is 0.1 * 400 =
    // 40.
    for (const engine::Touch& t : input.touches()) reused = reused || (t.fingerId == 0 && t.position.x == 40);
    EXPECT_TRUE(reused) << "the lifted finger's id is free again";
}

TEST_F(DesktopInput, GameControllersArriveWithTheirNamesButtonsAndSticks) {
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    // Makes SDL turn the virtual device's state into events, hands over the queued ones, then runs
    // a frame. Changes to the stick reach input only through a pump.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.handle(e);
        h.step();
    };
    pump();
    ASSERT_EQ(input.getJoystickNames().size(), 1u);
    EXPECT_FALSE(input.getJoystickNames()[0].empty());
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's stick y grows downwards, so full positive deflection reads as -1 in the engine, where
    // up is positive.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pump();
    EXPECT_TRUE(input.getKey("gamepad south"));
    ASSERT_EQ(input.gamepads().size(), 1u);
    EXPECT_FLOAT_EQ(input.gamepads()[0].leftStick.y, -1.0f) << "pushed towards the player";
    EXPECT_FLOAT_EQ(input.gamepads()[0].rightTrigger, 1.0f);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    pump();
    // The list keeps its length after unplugging, so the indices of other joysticks would not
    // shift.
    EXPECT_EQ(input.getJoystickNames(), std::vector<std::string>{""}) << "unplugged: the slot stays, nameless";
}

}  // namespace
