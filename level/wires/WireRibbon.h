#pragma once
// The flat ribbon of a wire: a polyline with a surface normal per vertex becomes one rectangle across the wire per
// segment, each with its own width direction, and a texture coordinate v that runs along the wire's length so a
// repeating dotted texture draws the dots.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace level {

struct RibbonPoint {
    engine::Vector3 position;
    engine::Vector2 uv;
};

// The width direction after an inner vertex: kept when the bend axis lies in the surface (a floor-to-wall bend),
// else across the next segment within the surface.
engine::Vector3 ribbonWidthDirection(engine::Vector3 dir, engine::Vector3 next, engine::Vector3 normal,
                                     engine::Vector3 current);

// The ribbon's edge points, four per segment (its start pair, then its end pair); none for fewer than two vertices
// or a width of 0 or below. The normals run parallel to the vertices.
std::vector<RibbonPoint> ribbonEdges(const std::vector<engine::Vector3>& vertices,
                                     const std::vector<engine::Vector3>& normals, float width);

// Fills the mesh with two triangles per segment of the edge points, normals and bounds from the triangles.
void fillRibbonMesh(const std::vector<RibbonPoint>& edges, engine::Mesh& mesh);

}  // namespace level
