#pragma once
// Feeds an input system from SDL2's devices: keys by the names of their places on a US keyboard (so the
// same keys work under every layout; keypad keys as "[0]".."[9]", "enter"), mouse buttons, position and
// wheel, typed text, game controllers (each in the first free slot, with its name, its sticks with +Y up and
// its triggers in [0, 1]) and fingers on a touch screen. Positions are screen pixels from the bottom-left,
// scaled from the window when the screen has another size. While the cursor is locked (CursorLock), the
// window holds the mouse and only its motion counts. Touches do not count as mouse events as well. Whether the
// device has a touch screen is read when the input is made.

#include <cstdint>
#include <map>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInput {
public:
    // Opens SDL's game controller support; controllers plugged in already arrive as events.
    explicit SdlInput(InputSystem& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The sizes positions are scaled between: the window's (SDL's coordinates) and the screen's.
    void setSizes(Vector2 window, Vector2 screen) {
        window_ = window;
        screen_ = screen;
    }
    // Takes in one event; events of other kinds are ignored.
    void handle(const SDL_Event& event);
    // Holds or frees the mouse as the cursor lock says; call once per frame.
    void applyCursorLock(bool locked);

    // The control name of a key (see the top of this file), or "" for keys without one.
    static std::string keyName(int scancode);
    // True when SDL's video has found a touch screen (a touchpad does not count).
    static bool hasTouchScreen();

private:
    Vector2 toScreen(float x, float y) const;
    void addController(int deviceIndex);
    void removeController(std::int32_t instanceId);

    InputSystem& input_;
    ScriptedInput script_;
    Vector2 window_{1, 1};
    Vector2 screen_{1, 1};
    bool locked_ = false;
    std::map<std::int32_t, std::pair<_SDL_GameController*, int>> controllers_;  // by instance id: pad, slot
    std::map<std::int64_t, int> fingers_;                                       // SDL finger id to finger id
};

}  // namespace engine
