#pragma once
// A vertex of the geometry built on the CPU each frame (line ribbons, particle billboards, debug shapes):
// world position, colour and texture coordinate, as the vertex-colour program reads them.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::gl {

struct ColoredVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

static_assert(sizeof(ColoredVertex) == 9 * sizeof(float), "uploaded as tightly packed floats");

}  // namespace engine::gl
