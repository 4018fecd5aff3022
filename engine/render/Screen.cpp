/*
 * Forwards calls to the current runtime's render system and holds no state of its own. Size and
 * full-screen state are read from the drawing backend, while resolution changes and the frame rate
 * go through the render system itself.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() { return RenderSystem::current().backend().screenWidth(); }

int Screen::height() { return RenderSystem::current().backend().screenHeight(); }

bool Screen::fullScreen() { return RenderSystem::current().backend().fullScreen(); }

void Screen::setResolution(int width, int height, bool fullScreen) {
    RenderSystem::current().setResolution(width, height, fullScreen);
}

int Screen::targetFrameRate() { return RenderSystem::current().targetFrameRate(); }

void Screen::setTargetFrameRate(int framesPerSecond) { RenderSystem::current().setTargetFrameRate(framesPerSecond); }

}  // namespace engine
