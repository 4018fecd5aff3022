#pragma once
// Whether a surface can be seen from a camera, and the screen rectangle a mesh covers.

#include <array>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace play {

class CameraUtility {
public:
    // Viewport rectangle and depth range, widened point by point.
    struct MinMax3D {
        float xMin, xMax, yMin, yMax, zMin, zMax;

        MinMax3D(float min, float max) : xMin(min), xMax(max), yMin(min), yMax(max), zMin(min), zMax(max) {}
        void AddPoint(engine::Vector3 point);
    };

    static const std::array<engine::Vector3, 8> cubeCornerOffsets;

    // True when the renderer's world bounds touch the camera's view volume.
    static bool VisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera);
    // The viewport rectangle of the mesh's bounds: corners behind the camera push the rectangle to the far edge;
    // all zero when no corner lies in front.
    static MinMax3D GetScreenRectFromBounds(const engine::MeshRenderer& renderer, const engine::Camera& camera);
    // True when the two rectangles overlap (touching counts) and the near one starts before the far one ends.
    static bool BoundsOverlap(const engine::MeshRenderer& nearObject, const engine::MeshRenderer& farObject,
                              const engine::Camera& camera);
};

}  // namespace play
