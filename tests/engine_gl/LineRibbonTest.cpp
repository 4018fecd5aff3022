/*
 * Checks the triangles built for a line renderer, without opening a window. The fixture sets up
 * one line, and each test may change it before asking for the ribbon as seen from a given eye
 * position. The vertices come in sixes, two triangles per segment, and the tests rely on their
 * order to pick out the left and right edges.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/LineRibbon.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Vector3;
using engine::gl::ColoredVertex;
using engine::gl::LineRibbon;

class Ribbons : public ::testing::Test {
protected:
    Ribbons() : line(h.createObject("beam").addComponent<LineRenderer>()) {
        // Uneven spacing on purpose: the middle point is half way by index but a quarter of the
        // way by length (1 of 4), so the two ways of blending give different results.
        line.setPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
        line.setStartWidth(0.2f);
        line.setEndWidth(1.0f);
        line.setStartColor(Color::red());
        line.setEndColor(Color::blue());
    }
    std::vector<ColoredVertex> ribbon(Vector3 eye) {
        std::vector<ColoredVertex> out;
        LineRibbon::append(line, eye, out);
        return out;
    }

    // Declared before the line, which the constructor takes from an object this harness creates.
    engine::testing::Harness h;
    LineRenderer& line;
};

TEST_F(Ribbons, WidthAndColourBlendAlongTheLength) {
    std::vector<ColoredVertex> strip = ribbon({2, 0, -10});
    ASSERT_EQ(strip.size(), 12u) << "two triangles per segment";
    // First triangle: start left, start right, next right.
    EXPECT_NEAR((strip[1].position - strip[0].position).magnitude(), 0.2f, 1e-5f);
    EXPECT_EQ(strip[0].color, Color::red());
    // The point at x 1 lies a quarter along the length.
    const ColoredVertex& middle = strip[2];
    EXPECT_NEAR(middle.uv.x, 0.25f, 1e-6f);
    // A quarter of the way from red to blue: red 1 - 0.25 = 0.75, blue 0.25.
    EXPECT_NEAR(middle.color.r, 0.75f, 1e-6f);
    EXPECT_NEAR(middle.color.b, 0.25f, 1e-6f);
    // The last triangle ends with the right and then the left vertex of the final point.
    const ColoredVertex& endLeft = strip[11];
    const ColoredVertex& endRight = strip[10];
    EXPECT_NEAR((endRight.position - endLeft.position).magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(endLeft.color, Color::blue());
}

TEST_F(Ribbons, TheStripFacesTheEye) {
    for (Vector3 eye : {Vector3(2, 0, -10), Vector3(2, 10, 0), Vector3(2, 5, 5)}) {
        std::vector<ColoredVertex> strip = ribbon(eye);
        Vector3 across = (strip[1].position - strip[0].position).normalized();
        Vector3 toEye = eye.normalized();  // from the first point, at the origin
        // The edge from left to right must be at right angles both to the view direction and to
        // the line, here checked from the front, from above and at a slant.
        EXPECT_NEAR(Vector3::dot(across, toEye), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::dot(across, Vector3(1, 0, 0)), 0.0f, 1e-5f) << "across the line";
    }
}

TEST_F(Ribbons, LocalPointsFollowTheObject) {
    line.setUseWorldSpace(false);
    line.transform().setPosition({0, 5, 0});
    std::vector<ColoredVertex> strip = ribbon({2, 5, -10});
    // The midpoint of the two edges is the line's own point, whatever the width.
    Vector3 start = (strip[0].position + strip[1].position) * 0.5f;
    EXPECT_NEAR((start - Vector3(0, 5, 0)).magnitude(), 0.0f, 1e-5f);
}

TEST_F(Ribbons, FewerThanTwoPointsOrALineAtTheEyeStillBehave) {
    line.setPositions({{0, 0, 0}});
    EXPECT_TRUE(ribbon({0, 0, -5}).empty());
    // The line runs straight away from the eye, so view and line directions are parallel and their
    // cross product is zero. The ribbon must still find a sideways direction and keep its width.
    line.setPositions({{0, 0, 0}, {0, 0, 1}});
    std::vector<ColoredVertex> strip = ribbon({0, 0, -5});
    ASSERT_EQ(strip.size(), 6u);
    EXPECT_NEAR((strip[1].position - strip[0].position).magnitude(), 0.2f, 1e-5f) << "pointing at the eye";
    // Equal points give no direction and a total length of zero, yet the segment still yields its
    // six vertices.
    line.setPositions({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(ribbon({0, 0, -5}).size(), 6u) << "a line of no length";
}

}  // namespace
