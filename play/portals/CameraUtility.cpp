/*
 * Answers visibility questions with bounds instead of real geometry, and keeps no state between
 * calls. GetScreenRectFromBounds projects the eight corners of a mesh's local box and gathers them
 * in a MinMax3D, and BoundsOverlap compares two such results. VisibleFromCamera stands apart and
 * tests world bounds against the frustum.
 */
#include "play/portals/CameraUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Mesh.h"

namespace play {

const std::array<engine::Vector3, 8> CameraUtility::cubeCornerOffsets = {
    engine::Vector3(1, 1, 1),   engine::Vector3(-1, 1, 1),  engine::Vector3(-1, -1, 1), engine::Vector3(-1, -1, -1),
    engine::Vector3(-1, 1, -1), engine::Vector3(1, -1, -1), engine::Vector3(1, 1, -1),  engine::Vector3(1, -1, 1)};

void CameraUtility::MinMax3D::AddPoint(engine::Vector3 point) {
    xMin = std::min(xMin, point.x);
    xMax = std::max(xMax, point.x);
    yMin = std::min(yMin, point.y);
    yMax = std::max(yMax, point.y);
    zMin = std::min(zMin, point.z);
    zMax = std::max(zMax, point.z);
}

bool CameraUtility::VisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera) {
    return camera.frustum().intersects(renderer.bounds());
}

CameraUtility::MinMax3D CameraUtility::GetScreenRectFromBounds(const engine::MeshRenderer& renderer,
                                                               const engine::Camera& camera) {
    // The range starts inside out, so the first corner added sets all six limits.
    MinMax3D rect(engine::math::kInfinity, -engine::math::kInfinity);
    const engine::Mesh* mesh = renderer.mesh();
    if (mesh == nullptr) return MinMax3D(0.0f, 0.0f);
    const engine::Bounds bounds = mesh->bounds();
    const engine::Transform& frame = renderer.gameObject().transform();
    bool anyInFront = false;
    for (engine::Vector3 offset : cubeCornerOffsets) {
        // Each offset is a sign per axis: extents (1, 2, 0.1) with offset (-1, 1, 1) give the
        // corner (-1, 2, 0.1) from the center.
        const engine::Vector3 local = bounds.center + engine::Vector3::scale(bounds.extents, offset);
        engine::Vector3 viewport = camera.worldToViewportPoint(frame.transformPoint(local));
        if (viewport.z > 0.0f) {
            anyInFront = true;
        } else {
            // Behind the camera the projection flips: the corner reaches out to the opposite edge.
            viewport.x = viewport.x <= 0.5f ? 1.0f : 0.0f;
            viewport.y = viewport.y <= 0.5f ? 1.0f : 0.0f;
        }
        // Only x and y are replaced for a corner behind the camera; its depth goes in as it is, so
        // zMin can be zero or negative.
        rect.AddPoint(viewport);
    }
    return anyInFront ? rect : MinMax3D(0.0f, 0.0f);
}

bool CameraUtility::BoundsOverlap(const engine::MeshRenderer& nearObject, const engine::MeshRenderer& farObject,
                                  const engine::Camera& camera) {
    const MinMax3D near = GetScreenRectFromBounds(nearObject, camera);
    const MinMax3D far = GetScreenRectFromBounds(farObject, camera);
    // Two ranges meet when each ends no earlier than the other starts: 0.2 to 0.5 and 0.5 to 0.8
    // count as overlapping.
    const bool overlapX = near.xMax >= far.xMin && far.xMax >= near.xMin;
    const bool overlapY = near.yMax >= far.yMin && far.yMax >= near.yMin;
    return overlapX && overlapY && near.zMin < far.zMax;
}

}  // namespace play
