#pragma once
// The game on the desktop: the window with the OpenGL backend installed in the runtime's rendering, input
// from the keyboard, mouse, game controllers and touch screen, and sound through the sound card (when there
// is none, sound is only recorded, as in a headless run). The devices' events are handed on once per frame.

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {
class Runtime;
class SdlInput;
namespace gl {
class GlRenderBackend;
}
}  // namespace engine

namespace app {

class Desktop {
public:
    // Opens the window (hidden for screenshots) and the devices, and installs their backends in runtime.
    // Fails, saying why, when there is no display or no OpenGL 3.3; without a sound device it plays silent.
    static engine::Result<std::unique_ptr<Desktop>> open(engine::Runtime& runtime, bool hidden);

    ~Desktop();

    // Hands the events that arrived since the last call on, and holds or frees the mouse as the cursor lock
    // says. Returns false once the player closed the window.
    bool pumpEvents();
    // Writes the screen as last presented to a PNG file; false when it cannot be written.
    bool writeScreenshot(const std::string& path) const;

private:
    Desktop(engine::Runtime& runtime, engine::gl::GlRenderBackend& backend);

    engine::Runtime& runtime_;
    engine::gl::GlRenderBackend& backend_;  // owned by the runtime's render system
    std::unique_ptr<engine::SdlInput> input_;
};

}  // namespace app
