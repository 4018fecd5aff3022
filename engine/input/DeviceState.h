#pragma once
// Raw device state as a backend (SDL2, or a test script) writes it between frames. The input system turns it
// into the frame's view at the start of each frame, so presses, taps and typing that began and ended between
// two frames are still seen.
//
// Control names: keyboard keys by their name ("a", "space", "left ctrl", "return", "`", "up", ...), mouse
// buttons "mouse left", "mouse right", "mouse middle", gamepad buttons as in Gamepad.h (any connected pad).

#include <set>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/math/Vector2.h"

namespace engine {

struct DeviceState {
    struct Contact {
        int fingerId = 0;
        Vector2 position;
        Vector2 reportedPosition;  // where the last frame saw it
        bool reported = false;     // a frame has seen it begin
        bool lifted = false;
        bool canceled = false;
    };

    // Keys and mouse buttons held now, and those pressed or released since the last frame.
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> pressed;
    std::set<std::string, std::less<>> released;
    Vector2 mousePosition;
    Vector2 mouseDelta;             // summed since the last frame
    Vector2 scrollDelta;            // wheel notches since the last frame, +Y away from the user
    std::vector<Contact> touches;   // in the order they went down
    std::vector<Gamepad> gamepads;  // by slot
    std::string typedText;          // UTF-8 typed since the last frame
    bool touchScreen = false;       // the platform reports a touch screen
};

}  // namespace engine
