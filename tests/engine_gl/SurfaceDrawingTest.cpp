#include <gtest/gtest.h>

#include "GlScene.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

class SurfaceDrawing : public gltest::GlScene {};

TEST_F(SurfaceDrawing, AnUnlitCubeShowsItsColourOverTheBackground) {
    camera("eye", {0, 0, -3}, Color(0, 0, 1, 1));
    shape("cube", PrimitiveType::Cube, {0, 0, 0}, unlit(Color(1, 0.5f, 0, 1)));
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color(1, 0.5f, 0, 1)));
    EXPECT_TRUE(gltest::near(pixel(2, 2), Color(0, 0, 1, 1))) << "the corner shows the background";
}

}  // namespace
