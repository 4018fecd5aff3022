/*
 * Builds interface pictures as plain triangle lists appended to the caller's vector. Horizontal
 * and vertical fills cut a smaller rectangle out of the picture and go through quad, while the
 * radial fills go through fan, which follows the rectangle's outline around a pivot. Both take
 * texture coordinates from the position inside the full rectangle, so a partial fill uncovers the
 * picture instead of squeezing it. Angles run from the positive x axis towards positive y, which
 * points up.
 */
#include "engine/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::gl {

namespace {

// Interpolates uv by the point's place in rect: x 25 in a rect from 0 to 100, with uv starting at
// 0.5 and 0.5 wide, gives u 0.625. A side of zero length maps to the start of uv rather than
// dividing by zero.
ColoredVertex at(Vector2 point, Rect rect, Rect uv, Color color) {
    float s = rect.width == 0.0f ? 0.0f : (point.x - rect.x) / rect.width;
    float t = rect.height == 0.0f ? 0.0f : (point.y - rect.y) / rect.height;
    return {Vector3(point.x, point.y, 0.0f), color, {uv.x + s * uv.width, uv.y + t * uv.height}};
}

// Where the ray from centre at angle (radians) leaves rect (centre lies in or on rect).
Vector2 edgeAt(Vector2 centre, float angle, Rect rect) {
    Vector2 d(std::cos(angle), std::sin(angle));
    float reach = 1e30f;
    // A ray nearly parallel to an axis skips that axis. For a pivot on the left edge, a cosine of
    // -4e-8 from rounding would otherwise pick that same edge and cut the reach to 0.
    if (std::fabs(d.x) > 1e-6f) reach = std::min(reach, ((d.x > 0 ? rect.xMax() : rect.xMin()) - centre.x) / d.x);
    if (std::fabs(d.y) > 1e-6f) reach = std::min(reach, ((d.y > 0 ? rect.yMax() : rect.yMin()) - centre.y) / d.y);
    reach = std::max(reach, 0.0f);
    return {centre.x + d.x * reach, centre.y + d.y * reach};
}

// A fan from centre sweeping `sweep` radians (negative: clockwise) from angle `from`, bounded by rect. The
// rect's corners inside the sweep are points of the fan, so its outline follows the rect exactly.
void fan(Vector2 centre, float from, float sweep, Rect rect, Rect uv, Color color, std::vector<ColoredVertex>& out) {
    if (sweep == 0.0f) return;
    std::vector<float> steps{0.0f, std::fabs(sweep)};
    const Vector2 corners[4] = {
        {rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
    for (Vector2 corner : corners) {
        // The pivot of a Radial90 fill is itself a corner, and no direction leads from it to
        // itself.
        if (corner.x == centre.x && corner.y == centre.y) continue;
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // How far along the sweep the corner lies, in [0, 2 pi).
        float along = std::fmod((sweep > 0 ? angle - from : from - angle) + 4.0f * math::kPi, 2.0f * math::kPi);
        // Strict bounds keep a corner at either end of the sweep from adding an empty triangle. A
        // quarter of Radial360 on a square, counter-clockwise from the bottom, meets the
        // bottom-right corner at pi / 4, so steps 0, pi / 4 and pi / 2 give two triangles.
        if (along > 0.0f && along < std::fabs(sweep)) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    float direction = sweep > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Vector2 a = edgeAt(centre, from + direction * steps[i], rect);
        Vector2 b = edgeAt(centre, from + direction * steps[i + 1], rect);
        out.insert(out.end(), {at(centre, rect, uv, color), at(a, rect, uv, color), at(b, rect, uv, color)});
    }
}

}  // namespace

void UiGeometry::quad(Rect rect, Rect uv, Color color, std::vector<ColoredVertex>& out) {
    ColoredVertex a = at({rect.xMin(), rect.yMin()}, rect, uv, color);
    ColoredVertex b = at({rect.xMin(), rect.yMax()}, rect, uv, color);
    ColoredVertex c = at({rect.xMax(), rect.yMax()}, rect, uv, color);
    ColoredVertex d = at({rect.xMax(), rect.yMin()}, rect, uv, color);
    out.insert(out.end(), {a, b, c, a, c, d});
}

Rect UiGeometry::fitAspect(Rect rect, float aspect) {
    if (aspect <= 0.0f || rect.height <= 0.0f) return rect;
    // Too wide a rect keeps its height, any other keeps its width: 200 x 100 at aspect 1 becomes
    // 100 x 100 moved right by 50, at aspect 4 it becomes 200 x 50 moved up by 25.
    if (rect.width / rect.height > aspect) {
        float width = rect.height * aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

void UiGeometry::filled(Image::FillMethod method, int origin, bool clockwise, float amount, Rect rect, Rect uv,
                        Color color, std::vector<ColoredVertex>& out) {
    amount = math::clamp01(amount);
    // part divides by both sides, so an empty rect must leave here.
    if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Wraps the origin into 0..3 for the array lookups below, negative values too: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    auto part = [&](Rect shown) {
        Rect shownUv{uv.x + (shown.x - rect.x) / rect.width * uv.width,
                     uv.y + (shown.y - rect.y) / rect.height * uv.height, shown.width / rect.width * uv.width,
                     shown.height / rect.height * uv.height};
        quad(shown, shownUv, color, out);
    };
    const float pi = math::kPi;
    switch (method) {
    case Image::FillMethod::Horizontal: {
        float width = rect.width * amount;
        part({origin % 2 == 0 ? rect.x : rect.xMax() - width, rect.y, width, rect.height});
        return;
    }
    case Image::FillMethod::Vertical: {
        float height = rect.height * amount;
        part({rect.x, origin % 2 == 0 ? rect.y : rect.yMax() - height, rect.width, height});
        return;
    }
    case Image::FillMethod::Radial90: {
        const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                    {rect.xMin(), rect.yMax()},
                                    {rect.xMax(), rect.yMax()},
                                    {rect.xMax(), rect.yMin()}};
        // Each entry is the lower angle of the quarter turn that faces into rect from that corner;
        // a clockwise sweep starts at the upper end and runs back.
        const float low[4] = {0.0f, -pi / 2, pi, pi / 2};
        float span = pi / 2 * amount;
        fan(corners[origin], clockwise ? low[origin] + pi / 2 : low[origin], clockwise ? -span : span, rect, uv, color,
            out);
        return;
    }
    case Image::FillMethod::Radial180: {
        const Vector2 middles[4] = {{rect.center().x, rect.yMin()},
                                    {rect.xMin(), rect.center().y},
                                    {rect.center().x, rect.yMax()},
                                    {rect.xMax(), rect.center().y}};
        const float low[4] = {0.0f, -pi / 2, pi, pi / 2};
        float span = pi * amount;
        fan(middles[origin], clockwise ? low[origin] + pi : low[origin], clockwise ? -span : span, rect, uv, color,
            out);
        return;
    }
    case Image::FillMethod::Radial360: {
        const float start[4] = {-pi / 2, 0.0f, pi / 2, pi};
        float span = 2 * pi * amount;
        fan(rect.center(), start[origin], clockwise ? -span : span, rect, uv, color, out);
        return;
    }
    }
}

}  // namespace engine::gl
