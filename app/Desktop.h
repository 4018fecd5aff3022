#pragma once
// The game on the desktop: the window with the OpenGL backend installed in the runtime's rendering, and the
// window's events handed on once per frame.

#include <memory>
#include <string>

namespace engine {
class Runtime;
namespace gl {
class GlRenderBackend;
}
}  // namespace engine

namespace app {

class Desktop {
public:
    // Opens the window (hidden for screenshots) and installs its backend in runtime. Returns null and fills
    // error when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Desktop> open(engine::Runtime& runtime, bool hidden, std::string& error);

    // Hands the events that arrived since the last call on. Returns false once the player closed the window.
    bool pumpEvents();
    // Writes the screen as last presented to a PNG file; false when it cannot be written.
    bool writeScreenshot(const std::string& path) const;

private:
    Desktop(engine::Runtime& runtime, engine::gl::GlRenderBackend& backend) : runtime_(runtime), backend_(backend) {}

    engine::Runtime& runtime_;
    engine::gl::GlRenderBackend& backend_;  // owned by the runtime's render system
};

}  // namespace app
