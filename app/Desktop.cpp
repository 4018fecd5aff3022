/*
 * Connects SDL's window, devices and clipboard to the runtime's systems. open() installs the
 * backends and pumps the events once; after that pumpEvents() is meant to run before each frame's
 * step, so the frame sees current input and sizes. The render system owns the graphics backend and
 * Desktop only refers to it, so the runtime must outlive the Desktop.
 */
#include "app/Desktop.h"

#include <SDL2/SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/Screenshot.h"
#include "engine/input/CursorLock.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

namespace app {

engine::Result<std::unique_ptr<Desktop>> Desktop::open(engine::Runtime& runtime, bool hidden) {
    using Opened = engine::Result<std::unique_ptr<Desktop>>;
    engine::gl::GlWindow::Options options;
    options.hidden = hidden;
    auto backend = engine::gl::GlRenderBackend::create(options);
    if (!backend) return Opened::failure(backend.error());
    // Taken before the move below, which hands the pointer to the render system but leaves the
    // backend itself in place.
    engine::gl::GlRenderBackend& installed = *backend.value();
    runtime.system<engine::RenderSystem>().setBackend(std::move(backend).value());
    if (auto sound = engine::SdlAudioBackend::open())
        runtime.system<engine::AudioSystem>().setBackend(std::move(sound).value());
    else
        engine::Log::warning("cellgate plays without sound: " + sound.error());
    // The constructor is private, which std::make_unique cannot reach.
    auto desktop = std::unique_ptr<Desktop>(new Desktop(runtime, installed));
    // Gives the input and interface systems their first state before any scene is loaded.
    desktop->pumpEvents();
    return Opened::success(std::move(desktop));
}

Desktop::Desktop(engine::Runtime& runtime, engine::gl::GlRenderBackend& backend)
    : runtime_(runtime),
      backend_(backend),
      input_(std::make_unique<engine::SdlInput>(runtime.system<engine::InputSystem>())) {
    engine::Clipboard::setWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

// The writer is shared by the whole process, so it is taken out again when the desktop goes.
Desktop::~Desktop() { engine::Clipboard::setWriter({}); }

// Empties the queue even after a quit event, so the events behind it are still handed on. The
// result covers this call alone: the caller has to act on the first false.
bool Desktop::pumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        // The backend comes first, so a size it changes in answer to the event is already the one
        // passed to the input below.
        backend_.handleEvent(event);
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &windowWidth, &windowHeight);
        // Window units and pixels can differ on a high-density display, so the input gets both
        // sizes before it handles the event.
        input_->setSizes({static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
                         {static_cast<float>(backend_.screenWidth()), static_cast<float>(backend_.screenHeight())});
        input_->handle(event);
    }
    // Outside the loop, so a lock the game changed during the last frame takes effect even when no
    // event arrived.
    input_->applyCursorLock(runtime_.system<engine::CursorLock>().locked());
    // The interface lays itself out over the screen as it is now.
    runtime_.system<engine::EventSystem>().setScreenSize(
        {static_cast<float>(backend_.screenWidth()), static_cast<float>(backend_.screenHeight())});
    return open;
}

bool Desktop::writeScreenshot(const std::string& path) const {
    return engine::gl::Screenshot::writePng(path, backend_.screenWidth(), backend_.screenHeight(),
                                            backend_.readScreen());
}

}  // namespace app
