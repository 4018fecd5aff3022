#pragma once
// The game's window on the X display, seen and driven only from outside, as a person would: its picture is read
// from the display, and the mouse and keyboard are real X input events sent by xdotool.

#include <memory>
#include <string>

#include <X11/Xlib.h>

#include "tests/journey/Picture.h"

namespace journey {

class GameWindow {
public:
    // The window named `title` once it is mapped, waiting up to `seconds`; null when none appears.
    static std::unique_ptr<GameWindow> find(const std::string& title, double seconds);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // What the window shows now; empty when it cannot be read.
    Picture capture() const;
    // Moves the pointer to a point of the window and clicks the left button there.
    void click(int x, int y) const;
    // Clicks a mouse button (1 left, 3 right) where the pointer is, as a player firing.
    void clickButton(int button) const;
    // Moves the pointer to a point of the window without clicking.
    void point(int x, int y) const;
    // Holds the left button down at a point for `seconds`, as a person holding an on-screen button.
    void press(int x, int y, double seconds) const;
    // Presses the left button at one point and lets it go at another, moving in steps between.
    void drag(int fromX, int fromY, int toX, int toY) const;
    // Types text on the keyboard, key by key, and gives the game the time to take the last key.
    void type(const std::string& text) const;
    // Holds a key down (an X key name such as "w" or "space") for `seconds`, as a person walking.
    void hold(const std::string& key, double seconds) const;
    // Moves the mouse by a distance in pixels, as a person turning with it.
    void nudge(int dx, int dy) const;

private:
    GameWindow(Display* display, Window window) : display_(display), window_(window) {}
    // Waits long enough after a press or a release of the button for the game to see it before anything else.
    static void letGameTakeButton();
    // Runs xdotool with the arguments; false when it fails.
    bool xdotool(const std::string& arguments) const;

    Display* display_;
    Window window_;
};

}  // namespace journey
