#include "engine/gl/GlWindow.h"

#include <SDL2/SDL.h>

namespace engine::gl {

namespace {

// Once up, SDL's video stays up for the rest of the process: shutting it down unloads the X11 libraries,
// and what they keep for the process would then read as leaked.
Result<> startVideo() {
    static bool started = false;
    if (started) return Result<>::success();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Result<>::failure(std::string("no video device: ") + SDL_GetError());
    started = true;
    return Result<>::success();
}

}  // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::open(const Options& options) {
    using Opened = Result<std::unique_ptr<GlWindow>>;
    if (Result<> video = startVideo(); !video) return Opened::failure(video.error());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Scenes are drawn into offscreen buffers with their own depth; the window only receives the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) return Opened::failure(std::string("cannot open a window: ") + SDL_GetError());
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return Opened::failure(std::move(error));
    }
    // The main loop paces frames itself.
    SDL_GL_SetSwapInterval(0);
    return Opened::success(std::unique_ptr<GlWindow>(new GlWindow(window, context)));
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

int GlWindow::drawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width;
}

int GlWindow::drawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return height;
}

void GlWindow::setMode(int width, int height, bool fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) SDL_SetWindowSize(window_, width, height);
}

bool GlWindow::isResize(const SDL_Event& event) const {
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
           event.window.windowID == SDL_GetWindowID(window_);
}

void GlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::gl
