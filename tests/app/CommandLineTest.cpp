/*
 * Checks the application's command line parser: which options it reads, and the exact message for
 * each screenshot request it refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::parseCommandLine;

TEST(CommandLine, ReadsTheWindowAndScreenshotOptions) {
    std::string error;
    auto line = parseCommandLine({"--screenshot", "shot.png", "--frames", "5", "--data-dir", "d"}, error);
    // Stops the test here on a failed parse, since the lines below read through the result.
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->screenshot, "shot.png");
    EXPECT_EQ(line->frames, 5);
    EXPECT_FALSE(line->headless) << "windowed unless asked";
    line = parseCommandLine({"--headless"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
}

// The first two cases share a message because a missing --frames and a count of 0 are refused
// alike. The --headless case has a valid frame count, so the absent window is its only fault.
TEST(CommandLine, RefusesScreenshotsItCannotTake) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--screenshot", "shot.png"}, "--screenshot needs --frames N with N of at least 1"},
        {{"--screenshot", "shot.png", "--frames", "0"}, "--screenshot needs --frames N with N of at least 1"},
        {{"--headless", "--screenshot", "shot.png", "--frames", "2"}, "--screenshot needs a window, not --headless"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot match.
        std::string error;
        EXPECT_FALSE(parseCommandLine(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
