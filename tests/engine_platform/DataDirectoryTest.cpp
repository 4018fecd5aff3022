#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DataDirectory, TheChosenDirectoryIsTheDataDirectory) {
    const engine::testing::TempDirectory folder;
    const std::filesystem::path before = engine::DataDirectory::path();
    engine::DataDirectory::setPath(folder.path());
    EXPECT_EQ(engine::DataDirectory::path(), folder.path());
    engine::DataDirectory::setPath(before);
}

TEST(DataDirectory, AReplacedFileHoldsTheNewTextAndNoTemporaryFileStays) {
    const engine::testing::TempDirectory folder;
    const auto file = folder.path() / "swatches.dat";
    ASSERT_TRUE(engine::DataDirectory::replaceFile(file, "first").ok());
    ASSERT_TRUE(engine::DataDirectory::replaceFile(file, "second, longer").ok());
    EXPECT_EQ(contents(file), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "swatches.dat.tmp"));
}

TEST(DataDirectory, AFailedReplaceLeavesTheOldFileAndSaysWhy) {
    const engine::testing::TempDirectory folder;
    // A directory in the file's place cannot be replaced by a file.
    const auto blocked = folder.path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    const auto replaced = engine::DataDirectory::replaceFile(blocked, "text");
    EXPECT_FALSE(replaced.ok());
    EXPECT_NE(replaced.error().find("cannot replace"), std::string::npos) << replaced.error();
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "blocked.tmp"));

    const auto missing = engine::DataDirectory::replaceFile(folder.path() / "no" / "such" / "file", "text");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("cannot create"), std::string::npos) << missing.error();
}

}  // namespace
