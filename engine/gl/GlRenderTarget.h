#pragma once
// An offscreen picture: a framebuffer with an RGBA colour texture and, when asked for, a depth buffer.
// Render textures, the screen and the effects' intermediate pictures are all of this kind. New targets hold
// transparent black.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Color.h"

namespace engine::gl {

class GlRenderTarget {
public:
    // width x height pixels (at least 1 x 1), with a depth buffer of depthBits (0 for none, else 16, 24
    // or 32; other values count as 24).
    GlRenderTarget(int width, int height, int depthBits);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint colorTexture() const { return color_; }

    // Draws into this target from now on, over all of it.
    void bind() const;
    // The width x height block at (x, y), row by row from the bottom-left (the block lies inside).
    std::vector<Color> readColors(int x, int y, int width, int height) const;
    // All pixels as RGBA bytes, row by row from the bottom-left.
    std::vector<std::uint8_t> readBytes() const;

private:
    int width_;
    int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace engine::gl
