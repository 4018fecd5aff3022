/*
 * Checks the command-line parser on argument lists without a program name, accepted ones by the
 * parsed fields and refused ones by their exact error text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::parseCommandLine;

TEST(CommandLine, ReadsTheWindowAndScreenshotOptions) {
    auto line = parseCommandLine({"--screenshot", "shot.png", "--frames", "5", "--data-dir", "d"});
    ASSERT_TRUE(line) << line.error();
    EXPECT_EQ(line->screenshot, "shot.png");
    EXPECT_EQ(line->frames, 5);
    EXPECT_FALSE(line->headless) << "windowed unless asked";
    line = parseCommandLine({"--headless"});
    ASSERT_TRUE(line) << line.error();
    EXPECT_TRUE(line->headless);
}

TEST(CommandLine, RefusesScreenshotsItCannotTake) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Zero frames are refused with the same text as a missing count. The headless row has a valid
    // count, so the missing window is the one reason left to refuse it.
    const Case cases[] = {
        {{"--screenshot", "shot.png"}, "--screenshot needs --frames N with N of at least 1"},
        {{"--screenshot", "shot.png", "--frames", "0"}, "--screenshot needs --frames N with N of at least 1"},
        {{"--headless", "--screenshot", "shot.png", "--frames", "2"}, "--screenshot needs a window, not --headless"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const Case& c : cases) {
        auto line = parseCommandLine(c.args);
        EXPECT_FALSE(line);
        EXPECT_EQ(line.error(), c.error);
    }
}

}  // namespace
