#pragma once
// Gives a harness's renderer the GL backend drawing into a hidden window of this size, as the frame benchmarks
// measure it. Throws when no window opens (no display).

#include <stdexcept>
#include <utility>

#include "engine/gl/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace bench {

inline void openHiddenWindow(engine::testing::Harness& h, int width, int height) {
    engine::gl::GlWindow::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    auto backend = engine::gl::GlRenderBackend::create(options);
    if (!backend) throw std::runtime_error(backend.error());
    h.runtime().system<engine::RenderSystem>().setBackend(std::move(backend).value());
}

}  // namespace bench
