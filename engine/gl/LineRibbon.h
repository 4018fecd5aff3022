#pragma once
// A line renderer's points as a flat strip turned towards the camera. Width and colour blend from the start
// values to the end values by the share of the line's length up to each point; the texture's u runs the
// same way along the strip, v across it.

#include <vector>

#include "engine/gl/ColoredVertex.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace engine::gl {

class LineRibbon {
public:
    // Appends two triangles per segment of line, seen from the camera at eye. Fewer than two points give
    // nothing.
    static void append(const LineRenderer& line, Vector3 eye, std::vector<ColoredVertex>& out);
};

}  // namespace engine::gl
