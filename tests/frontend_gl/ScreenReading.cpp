/*
 * Opens a hidden GL window for a test harness and gives pixel access to what was drawn in it.
 * openMenuWindow has to run first, since the other non-static methods use the back end it stores.
 * capture copies the frame into a shared buffer, and at and differing read that copy, so they show
 * the last capture and not later frames.
 */
#include "ScreenReading.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/gl/Screenshot.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/SceneLoader.h"
#include "play/settings/Settings.h"
#include "tests/frontend/MenuContentTypes.h"

namespace menutest {

void ScreenReading::openMenuWindow(engine::testing::Harness& h, int width, int height) {
    engine::gl::GlWindow::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    auto created = engine::gl::GlRenderBackend::create(options);
    // A failed assertion returns from this function only, leaving backend null for the caller to
    // check.
    ASSERT_TRUE(created) << created.error();
    backend = created.value().get();
    h.runtime().system<engine::RenderSystem>().setBackend(std::move(created).value());
    engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
    registerMenuContentTypes();
    engine::resources::SceneLoader::install(h.runtime().scenes());
    play::Settings::writeDefaults();
}

void ScreenReading::capture(const std::string& name) {
    screen = backend->readScreen();
    ASSERT_EQ(screen.size(), static_cast<std::size_t>(backend->screenWidth() * backend->screenHeight() * 4));
    std::filesystem::path dir = std::filesystem::path(CELLGATE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(engine::gl::Screenshot::writePng((dir / (name + ".png")).string(), backend->screenWidth(),
                                                 backend->screenHeight(), screen));
}

engine::Color32 ScreenReading::at(int x, int y) const {
    // Rows in the buffer run from the bottom up, so y is flipped: in a 1280 x 720 window (0, 0) is
    // row 719, byte 3681280.
    std::size_t row = static_cast<std::size_t>(backend->screenHeight() - 1 - y);
    std::size_t i = (row * backend->screenWidth() + static_cast<std::size_t>(x)) * 4;
    return {screen[i], screen[i + 1], screen[i + 2], screen[i + 3]};
}

bool ScreenReading::near(engine::Color32 pixel, engine::Color expected, int tolerance) {
    engine::Color32 want(expected);
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(pixel.r, want.r) && close(pixel.g, want.g) && close(pixel.b, want.b);
}

int ScreenReading::differing(int x0, int y0, int x1, int y1, engine::Color32 from, int tolerance) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            engine::Color32 p = at(x, y);
            // The three channel differences are added up, unlike in near, which holds each channel
            // to the tolerance.
            if (std::abs(p.r - from.r) + std::abs(p.g - from.g) + std::abs(p.b - from.b) > tolerance) ++count;
        }
    return count;
}

}  // namespace menutest
