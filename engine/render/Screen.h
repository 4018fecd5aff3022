#pragma once
// The screen of the current runtime: its size in pixels, the requested resolution and the frame rate the
// main loop aims for.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    // Switches to width x height pixels; non-positive sizes are refused with an error and change nothing.
    static void setResolution(int width, int height, bool fullScreen);
    // Frames per second the main loop aims for; -1 (the default) leaves it to the platform.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
