/*
 * Checks how cameras reach the screen and render textures: their order, rectangles, depth buffer,
 * near plane, pixel read-back and changes of size. Drawing happens in a step and pixels are read
 * after it, counted from the bottom-left. Cameras without anything in view serve as plain fills,
 * since they still clear their rectangle to their background colour.
 */
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::PrimitiveType;
using engine::Rect;
using engine::RenderTexture;
using engine::Vector3;

class CameraDrawing : public gltest::GlScene {};

TEST_F(CameraDrawing, ScreenCamerasDrawInDepthOrderEachIntoItsRectangle) {
    Camera& front = camera("front", {0, 0, -3}, Color::red());
    front.setDepth(1);
    // Covers the right half only, so the left keeps the green of the camera drawn earlier.
    front.setRect(Rect(0.5f, 0, 0.5f, 1));
    camera("back", {0, 0, -3}, Color::green()).setDepth(-1);
    h.step();
    EXPECT_TRUE(gltest::near(pixel(10, 60), Color::green()));
    EXPECT_TRUE(gltest::near(pixel(150, 60), Color::red()));

    // Now below the other camera's -1, so the full-screen green comes last.
    front.setDepth(-2);
    h.step();
    EXPECT_TRUE(gltest::near(pixel(150, 60), Color::green())) << "now drawn first, then covered";
}

TEST_F(CameraDrawing, RenderTexturesKeepTheNearestSurfaceWithTheirDepthBuffer) {
    // Both orders of creation must give the same picture, which shows that depth decides and not
    // the order of drawing.
    for (bool nearFirst : {true, false}) {
        auto target = std::make_shared<RenderTexture>(64, 48, 24);
        Camera& eye = camera("eye", {0, 0, -3});
        eye.setTargetTexture(target);
        auto nearCube = [&] { shape("near", PrimitiveType::Cube, {0, 0, 0}, unlit(Color::red()), {0.5f, 0.5f, 0.5f}); };
        auto farCube = [&] { shape("far", PrimitiveType::Cube, {0, 0, 3}, unlit(Color::green()), {4, 4, 1}); };
        if (nearFirst) {
            nearCube();
            farCube();
        } else {
            farCube();
            nearCube();
        }
        h.step();
        EXPECT_TRUE(gltest::near(texel(*target, 32, 24), Color::red())) << "near first " << nearFirst;
        // Eight pixels left of the middle is past the small cube's edge, so the larger one behind
        // it shows.
        EXPECT_TRUE(gltest::near(texel(*target, 24, 24), Color::green()));
        // Retires this pass's camera before the next pass makes its own.
        eye.gameObject().setActive(false);
    }
}

TEST_F(CameraDrawing, AnObliqueNearPlaneCutsAwayWhatLiesBeforeIt) {
    Camera& eye = camera("eye", {0, 0, 0});
    shape("before the plane", PrimitiveType::Cube, {0, 0, 2}, unlit(Color::red()));
    shape("beyond the plane", PrimitiveType::Quad, {0, 0, 6}, unlit(Color::green()), {20, 20, 1});
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::red()));
    // The cube ends at z = 2.5 and is cut away whole; the quad at z = 6 lies beyond the plane and
    // remains.
    eye.setProjectionMatrix(eye.calculateObliqueMatrix(engine::Vector4(0, 0, 1, -4)));  // the plane z = 4
    h.step();
    EXPECT_TRUE(gltest::near(centre(), Color::green()));
}

TEST_F(CameraDrawing, ReadingBackGivesBlocksFromTheBottomLeft) {
    auto target = std::make_shared<RenderTexture>(4, 2, 0);
    std::vector<Color> block;
    EXPECT_FALSE(backend().readPixels(*target, 0, 0, 1, 1, block)) << "not created: no pixels";
    Camera& whole = camera("whole", {0, 100, 0}, Color::green());
    whole.setTargetTexture(target);
    Camera& left = camera("left half", {0, 100, 0}, Color::red());
    left.setTargetTexture(target);
    left.setDepth(1);
    // Half of four pixels: columns 0 and 1 turn red over the green, drawn later because of the
    // higher depth.
    left.setRect(Rect(0, 0, 0.5f, 1));
    h.step();
    // Starts at column 1 and takes three columns of two rows, six pixels, with row * 3 + column as
    // the index. Each row therefore reads red, green, green; a start at column 0 would give two
    // reds.
    ASSERT_TRUE(backend().readPixels(*target, 1, 0, 3, 2, block));
    ASSERT_EQ(block.size(), 6u);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(block[row * 3 + 0], Color::red());
        EXPECT_EQ(block[row * 3 + 1], Color::green());
        EXPECT_EQ(block[row * 3 + 2], Color::green());
    }

    engine::Texture2D copy(4, 2);
    ASSERT_TRUE(copy.readPixels(*target, 0, 0, 4, 2, 0, 0));
    EXPECT_EQ(copy.getPixel(0, 1), Color::red());
    EXPECT_EQ(copy.getPixel(3, 1), Color::green());

    // Releasing drops the pixels, so reading fails just as it did before the first draw.
    target->release();
    EXPECT_FALSE(backend().readPixels(*target, 0, 0, 1, 1, block));
    target->create();
    ASSERT_TRUE(backend().readPixels(*target, 0, 0, 1, 1, block));
    EXPECT_EQ(block[0], Color::clear()) << "created again: the old contents are gone";
}

TEST_F(CameraDrawing, TheScreenFollowsTheResolutionAndTheWindowSize) {
    EXPECT_EQ(engine::Screen::width(), kWidth);
    EXPECT_EQ(engine::Screen::height(), kHeight);
    EXPECT_FALSE(engine::Screen::fullScreen());
    Camera& eye = camera("eye", {0, 0, -3}, Color::red());
    engine::Screen::setResolution(200, 100, false);
    EXPECT_EQ(engine::Screen::width(), 200);
    EXPECT_EQ(engine::Screen::height(), 100);
    // The camera takes its aspect from the new size: 200 / 100.
    EXPECT_FLOAT_EQ(eye.aspect(), 2.0f);
    h.step();
    // Four bytes for each pixel of the new size.
    EXPECT_EQ(backend().readScreen().size(), 200u * 100u * 4u);
    EXPECT_TRUE(gltest::near(pixel(199, 99), Color::red()));

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 120, 90);
    bool resized = false;
    // The window system reports the new size through an event that may come late, so the queue is
    // polled up to 200 times with a 5 ms pause: about a second before giving up.
    for (int attempt = 0; attempt < 200 && !resized; ++attempt) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            backend().handleEvent(event);
            resized = resized || engine::Screen::width() == 120;
        }
        if (!resized) SDL_Delay(5);
    }
    ASSERT_TRUE(resized) << "the window's new size reached the screen";
    EXPECT_EQ(engine::Screen::height(), 90);

    // Full screen keeps the size asked for, stretched over the display, whatever the window does.
    engine::Screen::setResolution(100, 50, true);
    EXPECT_TRUE(engine::Screen::fullScreen());
    // The switch may bring window events of its own; handling them must not replace the 100 x 50
    // asked for.
    for (int frame = 0; frame < 5; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) backend().handleEvent(event);
        h.step();
    }
    EXPECT_EQ(engine::Screen::width(), 100);
    EXPECT_EQ(engine::Screen::height(), 50);
    EXPECT_TRUE(gltest::near(pixel(99, 49), Color::red()));
}

}  // namespace
