/*
 * Covers finding and reading content files by resource name: raw text, folder listings and JSON
 * records. Names are relative to a root folder and carry no extension. The first two tests read
 * the game's own content, while the others write files into a temporary folder that serves as the
 * root during the test. Where a problem should be reported rather than merely give an empty
 * result, a harness is created to capture the log.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "TempContent.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/text/NumberText.h"

namespace {

using engine::LogKind;
using engine::resources::Resources;

// The field names are the JSON keys, so their spelling and case must match the files.
struct Prop {
    std::string Name;
    std::int32_t ID = 0;
    ENGINE_REFLECT(Prop, Name, ID)
};

TEST(Resources, RootIsTheContentFolderOfTheEnvironment) {
    const char* content = std::getenv("CELLGATE_CONTENT");
    if (!content) GTEST_SKIP() << "run outside ctest, which sets CELLGATE_CONTENT";
    EXPECT_EQ(Resources::root(), std::filesystem::path(content));
}

TEST(Resources, GameTextResourcesAreThere) {
    EXPECT_EQ(Resources::loadText("Url"), "http://127.0.0.1:8787") << "used as the address prefix as is";
    auto version = Resources::loadText("VersionGame");
    ASSERT_TRUE(version);
    // The whole text has to parse as an integer, so the file must hold a number.
    EXPECT_TRUE(engine::text::parseInt(*version)) << *version;
}

TEST(Resources, TextResourcesAreTxtOrJsonFilesByteForByte) {
    TempContent content;
    content.write("Plain.txt", "line one\r\nline two\n");
    content.write("Language/Россия.json", R"({"slotSave":[]})");
    // With both files present the .txt file wins over the .json file.
    content.write("Both.txt", "text");
    content.write("Both.json", "{}");
    EXPECT_EQ(Resources::loadText("Plain"), "line one\r\nline two\n");
    EXPECT_EQ(Resources::loadText("Language/Россия"), R"({"slotSave":[]})");
    EXPECT_EQ(Resources::loadText("Both"), "text");
    EXPECT_FALSE(Resources::loadText("Missing"));
    // A name that belongs to a folder finds no text.
    EXPECT_FALSE(Resources::loadText("Language"));
}

TEST(Resources, NamesThatLeaveTheRootFindNothing) {
    TempContent content;
    content.write("Inner/File.txt", "inside");
    content.write("Top.txt", "top");
    EXPECT_EQ(Resources::loadText("Inner/File"), "inside");
    // Names are refused by their form: empty, absolute, with dot or empty segments, or with
    // backslashes. Several of these would reach an existing file if they were simply joined to the
    // root.
    for (const char* name : {"", "/Top", "Inner/../Top", "./Top", "Inner//File", "Inner/", "..\\Top", "Inner\\File"})
        EXPECT_FALSE(Resources::loadText(name)) << name;
    // Leaves the root and comes straight back to the existing Top.txt. It is still refused, so the
    // path's form decides and not where it ends up.
    std::string outside = "../" + content.path().filename().string() + "/Top";
    EXPECT_FALSE(Resources::loadText(outside));
}

TEST(Resources, ListFollowsTheOrderFileThenSortedNames) {
    engine::testing::Harness h;
    TempContent content;
    for (const char* name : {"_Sector", "1x1x1", "Button", "Wall", "Zeta", "alpha"})
        content.write(std::string("PropsInfo/") + name + ".json", "{}");
    content.write("PropsInfo/notes.txt", "not a data asset");
    content.write("PropsInfo/Nested/Deep.json", "{}");
    // Line endings and surrounding spaces are trimmed and blank lines skipped. An entry without a
    // file and a repeated entry are left out with a warning.
    content.write("PropsInfo/_order.list", "_Sector\r\n\n  Wall  \nGone\n_Sector\n");
    // Listed names come first, then the rest in byte order: digits, capitals, small letters, which
    // puts Zeta before alpha. Files with another extension and files in subfolders are not
    // included.
    EXPECT_EQ(Resources::list("PropsInfo", ".json"),
              (std::vector<std::string>{"PropsInfo/_Sector", "PropsInfo/Wall", "PropsInfo/1x1x1", "PropsInfo/Button",
                                        "PropsInfo/Zeta", "PropsInfo/alpha"}));
    EXPECT_TRUE(h.logged(LogKind::Warning, "lists 'Gone'"));
    EXPECT_TRUE(h.logged(LogKind::Warning, "lists '_Sector'")) << "listed twice";

    content.write("Plain/b.json", "{}");
    content.write("Plain/a.json", "{}");
    content.write("top.json", "{}");
    EXPECT_EQ(Resources::list("Plain", ".json"), (std::vector<std::string>{"Plain/a", "Plain/b"}));
    // An empty folder name means the root itself, again without its subfolders.
    EXPECT_EQ(Resources::list("", ".json"), (std::vector<std::string>{"top"}));
    EXPECT_TRUE(Resources::list("Missing", ".json").empty());
    EXPECT_TRUE(Resources::list("../PropsInfo", ".json").empty());
}

TEST(Resources, DataAssetsReadAsRecords) {
    engine::testing::Harness h;
    TempContent content;
    content.write("PropsInfo/_Sector.json", R"({"Name":"_Sector","ID":0})");
    content.write("PropsInfo/Door.json", R"({"Name":"Door","ID":7,"Unknown":1})");
    // The ID is a string here, and it is not converted to a number. The unknown key in the Door
    // record, by contrast, is ignored.
    content.write("PropsInfo/Broken.json", R"({"Name":"Broken","ID":"7"})");
    content.write("PropsInfo/_order.list", "_Sector\n");

    auto door = Resources::load<Prop>("PropsInfo/Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->Name, "Door");
    EXPECT_EQ(door->ID, 7);

    EXPECT_FALSE(Resources::load<Prop>("PropsInfo/Broken"));
    EXPECT_TRUE(
        h.logged(LogKind::Error, (content.path() / "PropsInfo/Broken.json").string() + "): ID: expected an integer"));
    EXPECT_FALSE(Resources::load<Prop>("PropsInfo/None"));
    EXPECT_TRUE(h.logged(LogKind::Error, "Data asset 'PropsInfo/None' not found"));

    // The single load above already logged an error for Broken.json. Clearing the log makes the
    // last check speak for loadAll alone.
    h.clearLogs();
    std::vector<Prop> all = Resources::loadAll<Prop>("PropsInfo");
    ASSERT_EQ(all.size(), 2u) << "the broken one is left out";
    EXPECT_EQ(all[0].Name, "_Sector");
    EXPECT_EQ(all[1].Name, "Door");
    EXPECT_TRUE(h.logged(LogKind::Error, "Broken.json"));
}

}  // namespace
