/*
 * Stores triangle geometry and guards the links between its arrays: every triangle index names an
 * existing vertex, and normals and uvs are either empty or one per vertex. The setters check their
 * argument against the current arrays before moving it in, so a refused call changes nothing. This
 * fixes the order of calls: vertices go in before the normals, uvs and triangles that refer to
 * them. Vertex changes go through recalculateBounds(), which also does the touch().
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Mesh::setVertices(std::vector<Vector3> vertices) {
    // Tests the old triangles against the new count, so a mesh can only shrink below its highest
    // used index after its triangles are replaced or cleared.
    for (int index : triangles_) {
        if (static_cast<std::size_t>(index) >= vertices.size()) {
            Log::error("Mesh: the triangles name vertex " + std::to_string(index) + " but only " +
                       std::to_string(vertices.size()) + " vertices were given");
            return false;
        }
    }
    vertices_ = std::move(vertices);
    // Only the count is compared. Normals of a matching count stay even if the positions moved, so
    // call recalculateNormals() when the shape changes.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    recalculateBounds();
    return true;
}

bool Mesh::setNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) return false;
    normals_ = std::move(normals);
    touch();
    return true;
}

bool Mesh::setUv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) return false;
    uv_ = std::move(uv);
    touch();
    return true;
}

bool Mesh::setTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::error("Mesh: " + std::to_string(triangles.size()) + " triangle indices are not whole triangles");
        return false;
    }
    for (int index : triangles) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned value.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            Log::error("Mesh: a triangle names vertex " + std::to_string(index) + " of " +
                       std::to_string(vertices_.size()));
            return false;
        }
    }
    triangles_ = std::move(triangles);
    touch();
    return true;
}

void Mesh::recalculateBounds() {
    // Comes first so that the early return for an empty mesh is covered too.
    touch();
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_.front();
    Vector3 hi = vertices_.front();
    for (Vector3 v : vertices_) {
        lo = Vector3::min(lo, v);
        hi = Vector3::max(hi, v);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The unnormalised cross product weighs each face by its area.
        Vector3 face = Vector3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    touch();
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    recalculateBounds();
}

void Mesh::combineMeshes(const std::vector<CombineInstance>& pieces) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    bool allNormals = true, allUv = true;
    for (const CombineInstance& piece : pieces) {
        if (!piece.mesh) continue;
        const Mesh& mesh = *piece.mesh;
        // Vertices gathered so far. After a first piece of 4 vertices, the second piece's triangle
        // 0, 1, 2 becomes 4, 5, 6.
        int offset = static_cast<int>(vertices.size());
        // The inverse transpose keeps normals perpendicular under uneven scale: with x scaled by
        // 2, normal (1, 1, 0) turns into (0.5, 1, 0) before renormalising.
        Matrix4x4 normalMatrix = piece.transform.inverse().transpose();
        for (Vector3 v : mesh.vertices_) vertices.push_back(piece.transform.multiplyPoint3x4(v));
        // Once false this stays false, so later pieces add no normals, and those already gathered
        // are discarded at the end. The uvs work the same way.
        allNormals = allNormals && mesh.normals_.size() == mesh.vertices_.size();
        allUv = allUv && mesh.uv_.size() == mesh.vertices_.size();
        if (allNormals)
            for (Vector3 n : mesh.normals_) normals.push_back(normalMatrix.multiplyVector(n).normalized());
        if (allUv) uv.insert(uv.end(), mesh.uv_.begin(), mesh.uv_.end());
        for (int index : mesh.triangles_) triangles.push_back(index + offset);
    }
    // The members are replaced only after the loop, so this mesh may itself be one of the pieces.
    vertices_ = std::move(vertices);
    normals_ = allNormals ? std::move(normals) : std::vector<Vector3>{};
    uv_ = allUv ? std::move(uv) : std::vector<Vector2>{};
    triangles_ = std::move(triangles);
    recalculateBounds();
}

}  // namespace engine
