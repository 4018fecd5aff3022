#pragma once
// Triangles of interface pictures in screen pixels: plain quads, quads fitted to a picture's aspect, and the
// filled images (a share of the picture wiped in from an edge, or swept around a centre, an edge's middle or
// a corner).

#include <vector>

#include "engine/gl/ColoredVertex.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"

namespace engine::gl {

class UiGeometry {
public:
    // Two triangles covering rect, with the texture's uv rectangle over it.
    static void quad(Rect rect, Rect uv, Color color, std::vector<ColoredVertex>& out);
    // The largest rect of the picture's aspect (width / height) centred in rect.
    static Rect fitAspect(Rect rect, float aspect);
    // The amount (0..1) of the picture a filled image shows, as the method, origin and direction say:
    //   Horizontal  origin 0 left, 1 right;  Vertical  origin 0 bottom, 1 top
    //   Radial90    around the corner: origin 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
    //   Radial180   around the edge's middle: origin 0 bottom, 1 left, 2 top, 3 right
    //   Radial360   around the centre, starting from: origin 0 bottom, 1 right, 2 top, 3 left
    static void filled(Image::FillMethod method, int origin, bool clockwise, float amount, Rect rect, Rect uv,
                       Color color, std::vector<ColoredVertex>& out);
};

}  // namespace engine::gl
