/*
 * Draws throwaway vertex lists through one vertex array and one buffer, both made in the
 * constructor, so a GL context must be current from construction to destruction. Each draw
 * overwrites the buffer from its start.
 */
#include "engine/gl/GlStreamBuffer.h"

#include <cstddef>

namespace engine::gl {

GlStreamBuffer::GlStreamBuffer() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // The buffer must be bound before the attribute pointers are set, because the vertex array
    // records the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(ColoredVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ColoredVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ColoredVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColoredVertex, uv)));
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

void GlStreamBuffer::draw(const std::vector<ColoredVertex>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    std::size_t bytes = vertices.size() * sizeof(ColoredVertex);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Growing to twice the need spares later reallocations: 1000 bytes on the first draw reserve
    // 2000, and a later draw of 1800 fits. The buffer keeps its name, so the vertex array stays
    // valid.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine::gl
