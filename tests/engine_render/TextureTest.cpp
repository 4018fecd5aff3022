/*
 * Covers pixel storage in textures and copying from render textures back into them. The first
 * tests work on the grid alone: how coordinates outside it are resolved and what each format
 * keeps. The readback tests fill a 4 x 2 render texture, either by clearing it with a camera or by
 * writing its contents through the headless backend, and then copy blocks with readPixels. Colours
 * are often compared as bytes, because that is how they are stored.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::RenderTexture;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TextureWrapMode;

// Pixel (x, y) of a 3 x 2 texture reads x / 10 + y / 100 in red.
Texture2D numbered() {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            texture.setPixel(x, y, Color32(static_cast<std::uint8_t>(x * 10 + y), 0, 0, 255).toColor());
    return texture;
}

// Going back to bytes gives the exact number that was stored, without comparing floats.
std::uint8_t red(const Texture2D& texture, int x, int y) { return Color32(texture.getPixel(x, y)).r; }

TEST(Texture2D, CoordinatesOutsideTheGridFollowTheWrapMode) {
    struct Case {
        TextureWrapMode mode;
        int x, y;
        std::uint8_t expected;
    };
    // Both axes are resolved separately on the 3 x 2 grid. Repeat takes (4, 3) to (1, 1), which
    // holds 11. Clamp takes (9, 7) to (2, 1), which holds 21. Mirror repeats the edge pixel before
    // turning back: x 3, 4, 5 become 2, 1, 0 and y 2 becomes 1, so (5, 2) reads 1, while (-2, -1)
    // becomes (1, 0) and reads 10.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 3, 0, 0},    {TextureWrapMode::Repeat, -1, 0, 20},
        {TextureWrapMode::Repeat, 4, 3, 11},   {TextureWrapMode::Clamp, -5, 0, 0},
        {TextureWrapMode::Clamp, 9, 7, 21},    {TextureWrapMode::Mirror, 3, 0, 20},
        {TextureWrapMode::Mirror, -2, -1, 10}, {TextureWrapMode::Mirror, 5, 2, 1},
    };
    Texture2D texture = numbered();
    for (const Case& c : cases) {
        texture.setWrapMode(c.mode);
        EXPECT_EQ(red(texture, c.x, c.y), c.expected) << static_cast<int>(c.mode) << " at " << c.x << ", " << c.y;
    }
}

TEST(Texture2D, StoresWhatItsFormatHolds) {
    Texture2D rgba(2, 1);
    // Channels are limited to 0..1 and then scaled by 255: 0.5 gives 127.5 and rounds to 128, 1.2
    // gives 255, -1 gives 0, and 0.25 gives 63.75, which rounds to 64.
    rgba.setPixel(0, 0, {0.5f, 1.2f, -1, 0.25f});
    EXPECT_EQ(Color32(rgba.getPixel(0, 0)), Color32(128, 255, 0, 64)) << "bytes, half to even";
    // A write outside the grid is dropped, unlike a read, which is wrapped. Pixel (1, 0) is still
    // clear further down, although x 5 would repeat to 1.
    rgba.setPixel(5, 0, Color::white());
    EXPECT_EQ(rgba.getPixels().size(), 2u);

    Texture2D rgb(2, 1, TextureFormat::RGB24);
    EXPECT_EQ(rgb.getPixel(1, 0), Color::black());
    rgb.setPixel(0, 0, {1, 0, 0, 0.1f});
    EXPECT_EQ(rgb.getPixel(0, 0), Color::red()) << "no alpha channel";

    // One colour for two pixels is refused, and nothing is written in part.
    EXPECT_FALSE(rgba.setPixels({Color::white()}));
    EXPECT_EQ(rgba.getPixel(1, 0), Color::clear());
    EXPECT_TRUE(rgba.setPixels({Color::white(), Color::red()}));
    EXPECT_EQ(rgba.getPixel(1, 0), Color::red());

    // A negative size becomes 0, and reading from a texture without pixels gives the clear colour.
    Texture2D empty(-3, 4);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.getPixel(0, 0), Color::clear());
    EXPECT_EQ(Texture2D::whiteTexture()->getPixel(3, 3), Color::white());
    EXPECT_EQ(Texture2D::whiteTexture(), Texture2D::whiteTexture());
}

class Readback : public ::testing::Test {
protected:
    engine::HeadlessRenderBackend& headless() { return *h.runtime().system<engine::RenderSystem>().headless(); }
    engine::testing::Harness h;
    // Declared after the harness, so it is created once the runtime exists and is released before
    // the runtime goes away.
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(4, 2, 16);
};

TEST_F(Readback, GivesTheColourTheCameraClearedTo) {
    engine::Camera& camera = h.createObject("snapshot").addComponent<engine::Camera>();
    // Disabled so that the picture comes from the explicit render() call alone and no frame is
    // needed.
    camera.setEnabled(false);
    camera.setClearFlags(engine::CameraClearFlags::SolidColor);
    camera.setBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    camera.setTargetTexture(target);
    camera.render();
    Texture2D still(4, 2, TextureFormat::RGB24);
    ASSERT_TRUE(still.readPixels(*target, 0, 0, 4, 2, 0, 0));
    // The channels 0.2, 0.4 and 0.6 are stored as 51, 102 and 153, so both sides are compared in
    // bytes.
    for (Color pixel : still.getPixels()) EXPECT_EQ(Color32(pixel), Color32(Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(Readback, CopiesTheRequestedBlockToTheRequestedPlace) {
    target->create();
    std::vector<Color> pattern;
    // Contents run row by row, so pixel (x, y) of the 4 x 2 target holds y * 4 + x.
    for (int i = 0; i < 8; ++i) pattern.push_back(Color32(static_cast<std::uint8_t>(i), 0, 0, 255).toColor());
    ASSERT_TRUE(headless().setContents(*target, pattern));
    Texture2D texture(3, 3);
    // The 2 x 2 block starting at (1, 0) holds 1, 2 in its first row and 5, 6 in its second. It
    // lands with its first pixel at (1, 1), filling the last two columns and rows of the 3 x 3
    // texture.
    ASSERT_TRUE(texture.readPixels(*target, 1, 0, 2, 2, 1, 1));
    EXPECT_EQ(red(texture, 1, 1), 1);
    EXPECT_EQ(red(texture, 2, 1), 2);
    EXPECT_EQ(red(texture, 1, 2), 5);
    EXPECT_EQ(red(texture, 2, 2), 6);
    EXPECT_EQ(texture.getPixel(0, 0), Color::clear()) << "outside the block stays";
}

// A block that does not fit is refused whole instead of being cut: 3 + 2 passes the source width
// of 4, and 1 + 2 passes the destination width of 2. The destination keeps its old pixels.
TEST_F(Readback, RefusesBlocksOutsideEitherTextureAndReleasedTextures) {
    target->create();
    ASSERT_TRUE(headless().setContents(*target, std::vector<Color>(8, Color::white())));
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.readPixels(*target, 3, 0, 2, 2, 0, 0)) << "past the source";
    EXPECT_FALSE(texture.readPixels(*target, 0, 0, 2, 2, 1, 0)) << "past the destination";
    EXPECT_FALSE(texture.readPixels(*target, 0, 0, -1, 2, 0, 0));
    EXPECT_EQ(texture.getPixel(0, 0), Color::clear());
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "readPixels"));

    target->release();
    EXPECT_FALSE(texture.readPixels(*target, 0, 0, 2, 2, 0, 0));
    // Creating the target again makes it readable, but the white written earlier is gone. Had it
    // survived, the successful read below would have turned pixel (0, 0) white.
    target->create();
    ASSERT_TRUE(texture.readPixels(*target, 0, 0, 2, 2, 0, 0));
    EXPECT_EQ(texture.getPixel(0, 0), Color::clear()) << "a released texture forgets its contents";
}

}  // namespace
