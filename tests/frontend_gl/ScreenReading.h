#pragma once
// Reading the window's pixels in the menu's screenshot tests: the frame is written as a PNG beside the build for a
// person to look at, and pixels are read from the top-left as a person reads the screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gl/GlRenderBackend.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/testing/Harness.h"

namespace menutest {

class ScreenReading {
protected:
    engine::gl::GlRenderBackend* backend = nullptr;  // null, with a failure, when no window could be opened

    // A hidden window of this size as the runtime's renderer, an in-memory preference store with the option
    // defaults, the menu's component types and scene loading from the content.
    void openMenuWindow(engine::testing::Harness& h, int width, int height);
    std::vector<std::uint8_t> screen;

    // Reads the screen and writes it beside the build as <name>.png.
    void capture(const std::string& name);
    // The pixel at (x, y) from the top-left.
    engine::Color32 at(int x, int y) const;
    static bool near(engine::Color32 pixel, engine::Color expected, int tolerance = 12);
    // How many pixels of a rectangle (top-left origin) differ from a colour by more than the tolerance.
    int differing(int x0, int y0, int x1, int y1, engine::Color32 from, int tolerance = 24) const;
};

}  // namespace menutest
