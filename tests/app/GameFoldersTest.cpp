// Where the game looks for its content and keeps a player's data.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ContentLocator.h"
#include "app/DataFolder.h"
#include "engine/testing/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::ContentLocator;

TEST(ContentLocator, LooksWhereAskedElseInTheVariableBesideTheExecutableAndInTheInstalledFolder) {
    struct Case {
        std::string asked, variable;
        fs::path executable;
        std::vector<fs::path> expected;
    };
    // An asked folder stands alone, so the first row drops the variable and the executable's
    // places. Otherwise the variable comes first, then two folders derived from the executable:
    // bin/cellgate gives bin/content and, one level up, share/cellgate/content. Paths compare by
    // their spelling, so a result with ".." left in it would fail.
    const Case cases[] = {
        {"/mine", "/env", "/opt/game/bin/cellgate", {"/mine"}},
        {"", "/env", "/opt/game/bin/cellgate", {"/env", "/opt/game/bin/content", "/opt/game/share/cellgate/content"}},
        {"", "", "/opt/game/bin/cellgate", {"/opt/game/bin/content", "/opt/game/share/cellgate/content"}},
        {"", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked + "|" + c.variable + "|" + c.executable.string());
        EXPECT_EQ(ContentLocator::candidates(c.asked, c.variable, c.executable), c.expected);
    }
}

TEST(ContentLocator, TakesTheFirstFolderWithTheStartupSceneAndNamesEveryFolderWhenNoneHasIt) {
    engine::testing::TempDirectory temp;
    fs::path empty = temp.path() / "empty", first = temp.path() / "first", second = temp.path() / "second";
    for (const fs::path& folder : {first, second}) {
        fs::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes/Startup.json") << "{}";
    }
    // This one has the scenes folder but no Startup.json, so it shows that the file decides.
    fs::create_directories(empty / "scenes");

    // Both first and second qualify, so the result also pins the order.
    auto found = ContentLocator::find({empty, first, second});
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(found.value(), first);

    // A folder that does not exist is named in the error just like one without the scene.
    auto missing = ContentLocator::find({empty, temp.path() / "nowhere"});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "no game content found (looked in " + empty.string() + ", " + (temp.path() / "nowhere").string() + ")");
    EXPECT_FALSE(ContentLocator::find({}));
}

TEST(DataFolder, IsTheUsersDataFolder) {
    struct Case {
        std::string xdg, home;
        fs::path expected;
    };
    // Only an absolute xdg value is taken; a relative one counts as unset and falls back to home.
    // With both empty the path is empty.
    const Case cases[] = {
        {"/data", "/home/p", "/data/cellgate"},
        {"", "/home/p", "/home/p/.local/share/cellgate"},
        {"relative", "/home/p", "/home/p/.local/share/cellgate"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(app::DataFolder::standard(c.xdg, c.home), c.expected) << c.xdg << c.home;
}

}  // namespace
