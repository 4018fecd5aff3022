/*
 * Builds a camera-facing strip in three steps: points to world space, distances along the line,
 * then a left and right vertex per point that neighbouring segments share. The result is appended
 * to out, so several lines can be gathered in one list.
 */
#include "engine/gl/LineRibbon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"

namespace engine::gl {

namespace {

// Half the width across the line at point, facing eye; any perpendicular when the line points at the eye.
Vector3 across(Vector3 tangent, Vector3 point, Vector3 eye, float halfWidth) {
    Vector3 side = Vector3::cross(tangent, eye - point).normalized();
    // World up stands in when the line points at the eye. A vertical line or a zero tangent gives
    // zero here too, and the right axis is then used.
    if (side == Vector3::zero()) side = Vector3::cross(tangent, Vector3::up()).normalized();
    if (side == Vector3::zero()) side = Vector3::right();
    return side * halfWidth;
}

}  // namespace

void LineRibbon::append(const LineRenderer& line, Vector3 eye, std::vector<ColoredVertex>& out) {
    const std::vector<Vector3>& local = line.positions();
    if (local.size() < 2) return;
    std::vector<Vector3> points;
    points.reserve(local.size());
    for (Vector3 p : local) points.push_back(line.useWorldSpace() ? p : line.transform().transformPoint(p));
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).magnitude();
    float length = along.back();
    std::vector<ColoredVertex> edge;  // two per point: left then right
    edge.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points at distances 0, 1 and 4 get t of 0, 0.25 and 1. When the points all coincide, the
        // index is used instead to avoid dividing by zero.
        float t = length > 0.0f ? along[i] / length : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // Inner points take the direction between both neighbours, which smooths corners; the
        // clamped indices leave end points with their one segment.
        Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        float width = line.startWidth() + (line.endWidth() - line.startWidth()) * t;
        Vector3 side = across(tangent.normalized(), points[i], eye, width * 0.5f);
        Color color = Color::lerpUnclamped(line.startColor(), line.endColor(), t);
        edge.push_back({points[i] - side, color, {t, 0.0f}});
        edge.push_back({points[i] + side, color, {t, 1.0f}});
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Segment 0 uses edge vertices 0, 1, 3 and 2, which go round the quad, so both triangles
        // wind the same way.
        const ColoredVertex &a = edge[i * 2], &b = edge[i * 2 + 1], &c = edge[i * 2 + 3], &d = edge[i * 2 + 2];
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

}  // namespace engine::gl
