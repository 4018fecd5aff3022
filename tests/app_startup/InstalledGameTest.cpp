// The game as installed by cmake --install, started from another folder: it finds its content in the installed
// data folder and shows its first screen; alone without its content it says so and fails.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include "tests/app_startup/GameRuns.h"

namespace {

namespace fs = std::filesystem;
using namespace startupgl;

// Runs an executable from the folder `from`, with no content named by the environment; its status, with its error
// output kept in `errors`.
int runFrom(const fs::path& from, const fs::path& executable, const std::string& arguments, const fs::path& errors) {
    return runShell("cd '" + from.string() + "' && env -u CELLGATE_CONTENT '" + executable.string() + "' " + arguments +
                    " >/dev/null 2>'" + errors.string() + "'");
}

std::string contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(InstalledGame, StartsFromElsewhereOnItsInstalledContentAndFailsWithoutContent) {
    engine::testing::TempDirectory temp;
    fs::path prefix = temp.path() / "prefix";
    ASSERT_EQ(runShell("cmake --install '" CELLGATE_BINARY_DIR "' --prefix '" + prefix.string() + "' >/dev/null"), 0);
    for (const char* installed : {"bin/cellgate", "bin/cellgate-backend", "bin/cellgate-roomserver",
                                  "share/cellgate/content/scenes/Startup.json", "share/cellgate/content/Url.txt",
                                  "share/applications/cellgate.desktop"})
        EXPECT_TRUE(fs::exists(prefix / installed)) << installed;
    EXPECT_FALSE(fs::exists(prefix / "share/cellgate/content/Tests")) << "the tests' resources are not installed";

    fs::path elsewhere = temp.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::path shot = temp.path() / "installed.png", errors = temp.path() / "errors.txt";
    ASSERT_EQ(runFrom(elsewhere, prefix / "bin/cellgate",
                      "--data-dir '" + (temp.path() / "data").string() + "' --frames 20 --screenshot " + shot.string(),
                      errors),
              0)
        << contents(errors);
    EXPECT_TRUE(near(pixel(shot, kFlagX, kFlagY), kFlagColour)) << "the installed game shows its language panel";

    fs::path lonely = temp.path() / "lonely";
    fs::create_directories(lonely);
    fs::copy_file(prefix / "bin/cellgate", lonely / "cellgate");
    EXPECT_EQ(runFrom(elsewhere, lonely / "cellgate", "--headless --frames 2", errors), 1);
    EXPECT_NE(contents(errors).find("cellgate: no game content found (looked in " + (lonely / "content").string()),
              std::string::npos)
        << contents(errors);
}

}  // namespace
