/*
 * Checks the triangles built for UI images by measuring them, without drawing. The helpers area()
 * and covers() treat the vertex list as separate triangles, so the tests do not depend on how a
 * shape is cut up or in what order its corners come. Most fills are checked with one point that
 * must be covered and one that must not, and the radial ones also by total area.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gl/UiGeometry.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Vector2;
using engine::gl::ColoredVertex;
using engine::gl::UiGeometry;

// The area the triangles cover, and whether a point lies in one of them.
float area(const std::vector<ColoredVertex>& v) {
    float sum = 0;
    // Writing the bound as i + 2 < size keeps an empty list from wrapping the unsigned count
    // round.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 a = v[i].position.xy(), b = v[i + 1].position.xy(), c = v[i + 2].position.xy();
        // Half the cross product of two edges is the triangle's area, and the absolute value makes
        // the winding irrelevant. Overlapping triangles count twice, so a correct total also
        // speaks against overlaps.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}
bool covers(const std::vector<ColoredVertex>& v, Vector2 p) {
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 a = v[i].position.xy(), b = v[i + 1].position.xy(), c = v[i + 2].position.xy();
        // The sign tells on which side of the line from s to t the point lies.
        auto side = [&](Vector2 s, Vector2 t) { return (t.x - s.x) * (p.y - s.y) - (t.y - s.y) * (p.x - s.x); };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        // A point inside is on the same side of all three edges, whichever way the triangle winds.
        // Zero counts for neither sign, so a point on an edge is covered.
        if (!(negative && positive)) return true;
    }
    return false;
}

// Spans x 10 to 110 and y 20 to 70, with its centre at (60, 45) and an area of 5000.
const Rect kRect(10, 20, 100, 50);
const Rect kFullUv(0, 0, 1, 1);

TEST(UiGeometry, AQuadCarriesItsUvRectangle) {
    std::vector<ColoredVertex> v;
    UiGeometry::quad(kRect, Rect(0.25f, 0.5f, 0.5f, 0.25f), Color::red(), v);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(area(v), 5000);
    // The UV rectangle runs from 0.25 to 0.75 across and from 0.5 to 0.75 up. Corners lie at x 10
    // or 110 and y 20 or 70, so the thresholds 50 and 40 separate them clearly.
    for (const ColoredVertex& corner : v) {
        bool right = corner.position.x > 50, top = corner.position.y > 40;
        EXPECT_FLOAT_EQ(corner.uv.x, right ? 0.75f : 0.25f);
        EXPECT_FLOAT_EQ(corner.uv.y, top ? 0.75f : 0.5f);
    }
}

TEST(UiGeometry, FitAspectCentresThePicture) {
    // The rect is twice as wide as high. For aspect 1 the height limits the picture: width 50, x =
    // 10 + (100 - 50) / 2 = 35. For aspect 4 the width limits it: height 100 / 4 = 25, y = 20 +
    // (50 - 25) / 2 = 32.5.
    Rect wide = UiGeometry::fitAspect(kRect, 1.0f);
    EXPECT_FLOAT_EQ(wide.width, 50);
    EXPECT_FLOAT_EQ(wide.x, 35);
    Rect tall = UiGeometry::fitAspect(kRect, 4.0f);
    EXPECT_FLOAT_EQ(tall.height, 25);
    EXPECT_FLOAT_EQ(tall.y, 32.5f);
}

TEST(UiGeometry, FilledImagesShowTheirShareFromTheirOrigin) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;
    };
    // A horizontal share of 0.3 from the left covers x 10 to 40, so 15 is in and 50 is out; from
    // the top it covers y 55 to 70. A quarter turn clockwise from the bottom sweeps the lower left
    // quarter round (60, 45), and counter-clockwise the lower right one.
    const Case cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.3f, {15, 40}, {50, 40}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.3f, {105, 40}, {50, 40}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.3f, {60, 65}, {60, 30}},
        {"radial 360 clockwise from the bottom", Image::FillMethod::Radial360, 0, true, 0.25f, {30, 30}, {90, 30}},
        {"radial 360 counter-clockwise", Image::FillMethod::Radial360, 0, false, 0.25f, {90, 30}, {30, 30}},
        {"radial 360 from the top", Image::FillMethod::Radial360, 2, true, 0.25f, {90, 60}, {30, 60}},
        {"radial 180 over the bottom edge", Image::FillMethod::Radial180, 0, true, 0.5f, {20, 60}, {100, 60}},
        {"radial 90 round the bottom-left", Image::FillMethod::Radial90, 0, true, 0.5f, {20, 65}, {105, 25}},
    };
    for (const Case& c : cases) {
        std::vector<ColoredVertex> v;
        UiGeometry::filled(c.method, c.origin, c.clockwise, c.amount, kRect, kFullUv, Color::white(), v);
        EXPECT_TRUE(covers(v, c.inside)) << c.what;
        EXPECT_FALSE(covers(v, c.outside)) << c.what;
    }
}

TEST(UiGeometry, RadialFillsCoverTheirShareOfTheArea) {
    for (Image::FillMethod method :
         {Image::FillMethod::Radial90, Image::FillMethod::Radial180, Image::FillMethod::Radial360}) {
        std::vector<ColoredVertex> full, none;
        UiGeometry::filled(method, 1, true, 1.0f, kRect, kFullUv, Color::white(), full);
        EXPECT_NEAR(area(full), 5000, 0.5f) << static_cast<int>(method);
        UiGeometry::filled(method, 1, true, 0.0f, kRect, kFullUv, Color::white(), none);
        // An amount of 0 must give no vertices at all, not triangles without area.
        EXPECT_TRUE(none.empty());
    }
    std::vector<ColoredVertex> half;
    UiGeometry::filled(Image::FillMethod::Radial360, 3, false, 0.5f, kRect, kFullUv, Color::white(), half);
    EXPECT_NEAR(area(half), 2500, 0.5f) << "half a turn round the centre halves the rect";
    for (const ColoredVertex& p : half) {
        // Position and UV must stay in proportion at each vertex, including those where the sweep
        // cuts an edge; otherwise the picture would be distorted as the fill moves.
        EXPECT_NEAR(p.uv.x, (p.position.x - 10) / 100, 1e-5f);
        EXPECT_NEAR(p.uv.y, (p.position.y - 20) / 50, 1e-5f);
    }
}

}  // namespace
