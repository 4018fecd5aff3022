#pragma once
// Vertices rebuilt every frame (ribbons, billboards, debug shapes), streamed to one growing buffer.

#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/ColoredVertex.h"

namespace engine::gl {

class GlStreamBuffer {
public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Uploads the vertices and draws them as primitives of mode (GL_TRIANGLES, GL_LINES) with the program
    // in use. Nothing is drawn for no vertices.
    void draw(const std::vector<ColoredVertex>& vertices, GLenum mode);

private:
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;  // bytes
};

}  // namespace engine::gl
