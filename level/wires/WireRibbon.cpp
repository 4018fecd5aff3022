/*
 * Turns a polyline into a triangle mesh in two stages. ribbonEdges walks the vertices and emits
 * pairs of edge points with the length so far, asking ribbonWidthDirection at each inner vertex
 * which way the next segment's width runs. fillRibbonMesh then relies on the layout of four points
 * per segment to expand each group into two triangles.
 */
#include "level/wires/WireRibbon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace level {

engine::Vector3 ribbonWidthDirection(engine::Vector3 dir, engine::Vector3 next, engine::Vector3 normal,
                                     engine::Vector3 current) {
    const engine::Vector3 bendAxis = engine::Vector3::cross(dir, next);
    const float root = std::sqrt(normal.sqrMagnitude() * bendAxis.sqrMagnitude());
    // Kept for a straight run, where the bend axis has no length to divide by; -90 makes the
    // direction be recomputed.
    float angle = -90.0f;
    if (root >= 1e-15f) {
        const float cosine = std::clamp(engine::Vector3::dot(normal, bendAxis) / root, -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    }
    // The angle is how far the bend axis tilts out of the surface plane. With normal (0,1,0) and
    // dir (1,0,0), a turn to (0,0,1) gives 90 or -90 and a new direction, while a climb to (0,1,0)
    // gives 0 and keeps the current one.
    if (std::fabs(angle) < 1.0f) return current;
    return engine::Vector3::cross(next, normal).normalized();
}

std::vector<RibbonPoint> ribbonEdges(const std::vector<engine::Vector3>& vertices,
                                     const std::vector<engine::Vector3>& normals, float width) {
    std::vector<RibbonPoint> edges;
    const std::size_t n = std::min(vertices.size(), normals.size());
    if (n < 2 || width <= 0.0f) return edges;
    edges.reserve((n - 1) * 4);
    const float half = width / 2.0f;
    const auto emitPair = [&](engine::Vector3 at, engine::Vector3 across, float length) {
        edges.push_back({at - across * half, {1.0f, length}});
        edges.push_back({at + across * half, {0.0f, length}});
    };
    engine::Vector3 dir = (vertices[1] - vertices[0]).normalized();
    engine::Vector3 across = engine::Vector3::cross(dir, normals[0].normalized()).normalized();
    float length = 0.0f;
    emitPair(vertices[0], across, length);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const engine::Vector3 next = (vertices[i + 1] - vertices[i]).normalized();
        const engine::Vector3 nextAcross = ribbonWidthDirection(dir, next, normals[i], across);
        length += (vertices[i] - vertices[i - 1]).magnitude();
        // An inner vertex gets two pairs at the same length: one closes the old segment, one opens
        // the next. Three vertices thus give 2 + 4 + 2 = 8 points, or two segments.
        emitPair(vertices[i], across, length);
        emitPair(vertices[i], nextAcross, length);
        dir = next;
        across = nextAcross;
    }
    length += (vertices[n - 1] - vertices[n - 2]).magnitude();
    emitPair(vertices[n - 1], across, length);
    return edges;
}

void fillRibbonMesh(const std::vector<RibbonPoint>& edges, engine::Mesh& mesh) {
    mesh.clear();
    // Both triangles use the edge between points 1 and 2, in opposite directions, so they face the
    // same way.
    static constexpr int kOrder[] = {0, 1, 2, 2, 1, 3};
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    const std::size_t segments = edges.size() / 4;
    positions.reserve(segments * 6);
    uvs.reserve(segments * 6);
    for (std::size_t s = 0; s < segments; ++s) {
        for (int corner : kOrder) {
            const RibbonPoint& point = edges[s * 4 + static_cast<std::size_t>(corner)];
            positions.push_back(point.position);
            uvs.push_back(point.uv);
        }
    }
    // Each triangle corner has its own vertex, so the indices simply count up.
    std::vector<int> triangles(positions.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<int>(i);
    mesh.setVertices(std::move(positions));
    mesh.setUv(std::move(uvs));
    mesh.setTriangles(std::move(triangles));
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}

}  // namespace level
