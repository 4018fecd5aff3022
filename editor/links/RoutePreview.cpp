/*
 * Turns candidate paths and a finished route into point lists. snappedStretch first marks the
 * nearest usable point on each path and picks the best path, then walks that path and keeps its
 * corners. wireVertices works on a whole route afterwards and asks its callback about surfaces, so
 * it needs no physics of its own.
 */
#include "editor/links/RoutePreview.h"

namespace editor {

namespace {

// A point must beat this by more than 0.25 to be marked, so one 199.75 or more away never is.
constexpr float kUnmarked = 200.0f;
constexpr std::int32_t kUnmarkedIndex = 200;
constexpr float kHysteresis = 0.25f;
constexpr float kCorner = 0.2f;
constexpr float kSamePoint = 1e-5f;
constexpr float kLastPointBack = 0.25f;
constexpr float kDoubledProbe = 0.125f;

}  // namespace

std::vector<RoutePoint> snappedStretch(std::vector<PunctirGeneration::list_level>& paths, engine::Vector3 aimed,
                                       engine::Vector3 normal) {
    std::vector<RoutePoint> stretch;
    if (paths.empty()) return stretch;
    std::size_t best = 0;
    float bestDistance = kUnmarked;
    std::int32_t bestIndex = kUnmarkedIndex;
    for (std::size_t v = 0; v < paths.size(); ++v) {
        PunctirGeneration::list_level& path = paths[v];
        path.min_dist = kUnmarked;
        path.min_dist_id = kUnmarkedIndex;
        for (std::size_t j = 0; j + 1 < path.masiv.size(); ++j) {
            if (j < path.masivBool.size() && path.masivBool[j]) continue;
            const float distance = engine::Vector3::distance(path.masiv[j], aimed);
            // With 3.0 marked, a later point at 2.8 is passed over and one at 2.7 is taken, so an
            // earlier point wins over one that is hardly nearer.
            if (path.min_dist - distance <= kHysteresis) continue;
            path.min_dist = distance;
            path.min_dist_id = static_cast<std::int32_t>(j);
            const auto index = static_cast<std::int32_t>(j);
            // Equal distances go to the smaller index, and after that to the earlier path.
            if (distance < bestDistance || (distance == bestDistance && index < bestIndex)) {
                best = v;
                bestDistance = distance;
                bestIndex = index;
            }
        }
    }
    const PunctirGeneration::list_level& path = paths[best];
    // Starting from zero makes the first unit direction count as a change, so the path's first
    // point is kept as a corner.
    engine::Vector3 previous = engine::Vector3::zero();
    for (std::size_t j = 0; j < path.masiv.size(); ++j) {
        if (j + 1 == path.masiv.size()) {
            stretch.push_back({path.masiv[j], normal});
            break;
        }
        const engine::Vector3 direction = (path.masiv[j + 1] - path.masiv[j]).normalized();
        if (static_cast<std::int32_t>(j) == path.min_dist_id) {
            stretch.push_back({path.masiv[j], normal});
            break;
        }
        if ((direction - previous).magnitude() > kCorner) {
            stretch.push_back({path.masiv[j], normal});
            previous = direction;
        }
    }
    return stretch;
}

std::vector<RoutePoint> wireVertices(const std::vector<RoutePoint>& route,
                                     const std::function<bool(engine::Vector3)>& surfaceNear) {
    std::vector<RoutePoint> vertices;
    const std::size_t n = route.size();
    vertices.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vector3 at = route[i].point;
        if (i + 1 == n && n >= 2) {
            const engine::Vector3 back = (route[i - 1].point - at).normalized();
            vertices.push_back({at + back * kLastPointBack, route[i].normal});
        } else if (i > 0 && i + 2 <= n && (route[i + 1].point - at).magnitude() < kSamePoint) {
            // Coming from (0, 0, 0) to a doubled point at (1, 0, 0), the probe is (1.125, 0, 0).
            // Only the first of the pair comes here; the second is handled as an ordinary or last
            // point.
            const engine::Vector3 probe = at - (route[i - 1].point - at).normalized() * kDoubledProbe;
            if (surfaceNear(probe)) vertices.push_back({probe, route[i].normal});
        } else {
            vertices.push_back(route[i]);
        }
    }
    return vertices;
}

}  // namespace editor
