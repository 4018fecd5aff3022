/*
 * Runs the built game as a separate process and judges it by its exit status and the screenshot it
 * leaves.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include "tests/app_startup/GameRuns.h"

namespace {

int run(const std::string& arguments) { return startupgl::runGame(arguments); }

TEST(GameRun, AScreenshotRunWritesTheFrameAndQuits) {
    engine::testing::TempDirectory temp;
    std::filesystem::path dir = temp.path() / "data";
    std::filesystem::path shot = temp.path() / "frame.png";
    ASSERT_EQ(run("--data-dir " + dir.string() + " --frames 3 --screenshot " + shot.string()), 0);
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels fixes the layout whatever the file holds, so the alpha of pixel i is
    // byte i * 4 + 3.
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    bool opaque = true;
    for (int i = 0; i < width * height; ++i) opaque = opaque && pixels[i * 4 + 3] == 255;
    stbi_image_free(pixels);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_TRUE(opaque);
}

TEST(GameRun, HeadlessRunsAndBadArgumentsAreTold) {
    engine::testing::TempDirectory temp;
    std::filesystem::path dir = temp.path() / "data";
    EXPECT_EQ(run("--headless --frames 2 --data-dir " + dir.string()), 0);
    // Status 2 stands for refused arguments, here a screenshot without a frame count; status 1 for
    // accepted arguments whose screenshot cannot be written.
    EXPECT_EQ(run("--screenshot shot.png"), 2);
    EXPECT_EQ(run("--screenshot /nonexistent-folder/shot.png --frames 1 --data-dir " + dir.string()), 1);
}

}  // namespace
