#pragma once
// A mesh uploaded for drawing: interleaved positions, normals and texture coordinates with a triangle list.

#include <epoxy/gl.h>

namespace engine {
class Mesh;
}

namespace engine::gl {

class GlMeshBuffer {
public:
    GlMeshBuffer();
    ~GlMeshBuffer();
    GlMeshBuffer(const GlMeshBuffer&) = delete;
    GlMeshBuffer& operator=(const GlMeshBuffer&) = delete;

    // Replaces the contents with the mesh's; missing normals or uvs read as zero.
    void upload(const Mesh& mesh);
    // Draws the triangles with the program in use.
    void draw() const;
    bool hasNormals() const { return hasNormals_; }

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
    bool hasNormals_ = false;
};

}  // namespace engine::gl
