/*
 * Writes small pictures as PNG files into a temporary folder and decodes them with stb_image to
 * check the row order, and checks which requests are refused.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <stb_image.h>

#include <gtest/gtest.h>

#include "engine/gl/Screenshot.h"
#include "engine/testing/TempDirectory.h"

namespace {

using engine::gl::Screenshot;
using engine::testing::TempDirectory;

TEST(Screenshot, WritesThePictureTopRowFirst) {
    // 2 x 2, bottom row first: red, green / blue, white.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    TempDirectory temp;
    const std::string path = (temp.path() / "screenshot-order.png").string();
    ASSERT_TRUE(Screenshot::writePng(path, 2, 2, rgba));
    int width = 0, height = 0, channels = 0;
    unsigned char* loaded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    // Copied before the decoder's buffer is freed: 2 * 2 pixels of 4 bytes are 16, as the last
    // argument above asks for four channels.
    std::vector<std::uint8_t> pixels(loaded, loaded + 16);
    stbi_image_free(loaded);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    // The two rows have changed places while the pixels in each keep their order, and the alpha of
    // 128 survives.
    const std::vector<std::uint8_t> topDown = {0, 0, 255, 255, 255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(pixels, topDown);
}

TEST(Screenshot, RefusesAWrongPixelCountOrAnUnwritablePath) {
    TempDirectory temp;
    // Twelve bytes are three pixels, where 2 x 2 needs sixteen bytes.
    const std::vector<std::uint8_t> three(12, 0);
    EXPECT_FALSE(Screenshot::writePng((temp.path() / "short.png").string(), 2, 2, three));
    // The empty data does match a size of 0 x 0, but a picture without pixels is refused as well.
    EXPECT_FALSE(Screenshot::writePng((temp.path() / "empty.png").string(), 0, 0, {}));
    // Size and data agree here, so only the path can cause the refusal.
    EXPECT_FALSE(Screenshot::writePng("/nonexistent-folder/shot.png", 1, 1, {0, 0, 0, 0}));
}

}  // namespace
