#pragma once
// Triangle geometry: vertex positions with optional normals and texture coordinates, and a triangle list of
// vertex indices (three per triangle; clockwise seen from the front, so cross(b - a, c - a) is the front
// normal). The bounds follow the vertices.

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderAsset.h"

namespace engine {

class Mesh;

// One piece of a combined mesh: a mesh and the matrix that takes it into the combined mesh's space.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform;
};

class Mesh : public RenderAsset {
public:
    Mesh() = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the positions and recomputes the bounds; normals and uvs of another count are dropped.
    // Returns false (with an error log), changing nothing, when the triangles name more vertices.
    bool setVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    // Returns false, changing nothing, unless there is one normal per vertex (or none).
    bool setNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    // Returns false, changing nothing, unless there is one coordinate per vertex (or none).
    bool setUv(std::vector<Vector2> uv);
    const std::vector<int>& triangles() const { return triangles_; }
    // Returns false (with an error log), changing nothing, when the count is not a multiple of 3 or an index
    // names no vertex.
    bool setTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return bounds_; }
    // The box around all vertices (zero size at the origin for none).
    void recalculateBounds();
    // Per-vertex normals: the area-weighted sum of the front normals of the triangles using the vertex,
    // normalised; zero for a vertex no triangle uses.
    void recalculateNormals();
    // Drops every vertex, normal, uv and triangle.
    void clear();

    // Rebuilds this mesh from the pieces, each moved by its matrix (normals by the matrix's inverse
    // transpose, renormalised), triangles renumbered and appended in order. Pieces without a mesh are
    // skipped; normals and uvs are kept only when every piece has them.
    void combineMeshes(const std::vector<CombineInstance>& pieces);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_{};
};

}  // namespace engine
