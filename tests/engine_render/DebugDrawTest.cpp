/*
 * Checks how long debug shapes stay in the render system's list. Shapes are added through the
 * static DebugDraw calls, and stepping the harness's frames makes them expire.
 */
#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::DebugDraw;
using Kind = engine::DebugDraw::Shape::Kind;

TEST(DebugDraw, ShapesLastOneFrameOrTheirDuration) {
    engine::testing::Harness h;
    // A reference to the live list, so the later checks see shapes vanish without fetching it
    // again.
    const auto& shapes = h.runtime().system<engine::RenderSystem>().debugShapes();
    DebugDraw::line({0, 0, 0}, {1, 2, 3}, Color::red());
    DebugDraw::wireBox({5, 0, 0}, {10, 2, 10}, Color::yellow(), 1.0f);
    DebugDraw::solidBox({1, 0.2f, 1}, {0.9f, 0.2f, 0.9f}, Color::green(), 0.5f);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, Kind::Line);
    EXPECT_EQ(shapes[0].b, engine::Vector3(1, 2, 3));
    EXPECT_EQ(shapes[1].kind, Kind::WireBox);
    h.step(0.1f);
    ASSERT_EQ(shapes.size(), 2u) << "the line was drawn once";
    EXPECT_EQ(shapes[0].kind, Kind::WireBox);
    // 0.55 seconds have now passed, beyond the solid box's 0.5 but short of the wire box's 1.0.
    // The next run brings the total to 1.05.
    h.runFor(0.45f, 0.05f);
    ASSERT_EQ(shapes.size(), 1u);
    h.runFor(0.5f, 0.05f);
    EXPECT_TRUE(shapes.empty());
}

}  // namespace
