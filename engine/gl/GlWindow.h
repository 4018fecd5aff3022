#pragma once
// The desktop window (resizable) with its OpenGL 3.3 core context (SDL2). The context is current on this thread from
// creation on; everything drawn through the GL backend goes into it.

#include <memory>
#include <string>

#include "engine/core/Result.h"

union SDL_Event;
struct SDL_Window;

namespace engine::gl {

class GlWindow {
public:
    struct Options {
        std::string title = "cellgate";
        int width = 1280;
        int height = 720;
        bool hidden = false;  // never shown (tests, screenshots under a virtual display)
    };

    // Opens the window and its context. Fails, saying why, when there is no display or the driver offers no
    // OpenGL 3.3 core context.
    static Result<std::unique_ptr<GlWindow>> open(const Options& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Size of the window's drawing surface in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    // Windowed: resizes the window to width x height. Full screen: covers the display.
    void setMode(int width, int height, bool fullScreen);
    // True when the event says this window's drawing surface changed size.
    bool isResize(const SDL_Event& event) const;
    void makeCurrent();
    // Shows what was drawn into the default framebuffer.
    void swap();

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
};

}  // namespace engine::gl
