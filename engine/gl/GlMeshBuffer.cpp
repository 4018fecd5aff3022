/*
 * Keeps one mesh on the GPU as a vertex array with an interleaved vertex buffer and an index
 * buffer. The constructor records the attribute layout once, so upload() only has to fill buffers
 * in that layout and draw() only has to bind the array.
 */
#include "engine/gl/GlMeshBuffer.h"

#include <vector>

#include "engine/render/Mesh.h"

namespace engine::gl {

namespace {

constexpr int kFloatsPerVertex = 8;  // position 3, normal 3, uv 2

}  // namespace

GlMeshBuffer::GlMeshBuffer() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array is bound first because it records the index buffer binding and the
    // attribute pointers set below.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // 8 floats of 4 bytes make 32 bytes per vertex, with normals starting at byte 12 and uvs at
    // byte 24.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
}

GlMeshBuffer::~GlMeshBuffer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GlMeshBuffer::upload(const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Non-empty normals and uvs are indexed by position number, so they need an entry for each
        // position.
        Vector3 n = normals.empty() ? Vector3::zero() : normals[i];
        Vector2 t = uv.empty() ? Vector2::zero() : uv[i];
        data.insert(data.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y});
    }
    const std::vector<int>& triangles = mesh.triangles();
    glBindVertexArray(vertexArray_);
    // GL_ARRAY_BUFFER is not part of the vertex array's state and is bound again; the index buffer
    // came back with the array.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(triangles.size());
    hasNormals_ = !normals.empty();
}

void GlMeshBuffer::draw() const {
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::gl
