#pragma once
// Intermediate pictures of the backend's own passes (the camera's bloom and edge smoothing, blits onto
// themselves), kept from frame to frame by slot and made again when the size asked for changes.

#include <memory>
#include <vector>

#include "engine/gl/GlRenderTarget.h"

namespace engine::gl {

class ScratchTargets {
public:
    // The picture in slot, width x height with a depth buffer; its contents are what was last drawn.
    GlRenderTarget& get(std::size_t slot, int width, int height);

private:
    std::vector<std::unique_ptr<GlRenderTarget>> slots_;
};

}  // namespace engine::gl
