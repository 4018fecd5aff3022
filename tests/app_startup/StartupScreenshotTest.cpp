// A fresh data directory starts on the language panel; once a language is chosen and the game account is
// registered with the reference back end, the next start signs in and goes on into the menu.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/testing/TempDirectory.h"
#include "engine/text/Base64.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "tests/app_startup/GameRuns.h"

namespace {

namespace fs = std::filesystem;
using namespace startupgl;

constexpr const char* kAccount = "screenshot-player";

// The game's content with the back end's address in place of the shipped one.
fs::path contentFor(const fs::path& root, int port) {
    fs::path content = root / "content";
    fs::create_directories(content);
    for (const fs::directory_entry& entry : fs::directory_iterator(CELLGATE_SOURCE_DIR "/content"))
        if (entry.path().filename() != "Url.txt") fs::create_symlink(entry.path(), content / entry.path().filename());
    std::ofstream(content / "Url.txt") << "http://127.0.0.1:" << port;
    return content;
}

TEST(StartupScreens, AFreshStartAsksForALanguageAndARegisteredPlayerReachesTheMenu) {
    backend::Backend backend;
    backend::BackendServer server(backend, "127.0.0.1", 0);
    server.start();
    engine::testing::TempDirectory temp;
    fs::path content = contentFor(temp.path(), server.port());
    fs::path data = temp.path() / "data";
    setenv("CELLGATE_GAME_ACCOUNT", kAccount, 1);
    std::string common = "--data-dir " + data.string() + " --content " + content.string();

    fs::path first = temp.path() / "first.png";
    ASSERT_EQ(runGame(common + " --frames 20 --screenshot " + first.string()), 0);
    EXPECT_EQ(size(first), (std::array<int, 2>{1280, 720}));
    EXPECT_TRUE(near(pixel(first, kFlagX, kFlagY), kFlagColour)) << "the language panel is shown";

    {
        auto store = engine::prefs::SqlitePreferenceStore::open(data);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("IDUpdateSettigs"), 1);
        EXPECT_EQ(store->getInt("Fov"), 60) << "the option defaults are written";
        EXPECT_TRUE(store->getString("playerData").empty());
        store->setString("LanguageSustem", "США");
        ASSERT_TRUE(store->commit());
    }
    ASSERT_EQ(
        backend.answer("/Registration", std::string("GoogleID=") + kAccount + "&MobileID=elsewhere&Name=Shot", "").body,
        "ok");

    fs::path second = temp.path() / "second.png";
    ASSERT_EQ(runGame(common + " --frames 150 --screenshot " + second.string()), 0);
    unsetenv("CELLGATE_GAME_ACCOUNT");
    // The menu's settings hub applies the default resolution, the window's 1280 x 720 divided by 1.5.
    EXPECT_EQ(size(second), (std::array<int, 2>{853, 480})) << "the menu is shown with the option defaults";
    EXPECT_FALSE(near(pixel(second, kFlagX, kFlagY), kFlagColour));
    auto store = engine::prefs::SqlitePreferenceStore::open(data);
    ASSERT_TRUE(store);
    std::string record = engine::text::base64Decode(store->getString("playerData")).value_or("");
    EXPECT_NE(record.find("\"PlayerName\":\"Shot\""), std::string::npos) << record;
    EXPECT_EQ(store->getString("GoogleID"), kAccount);
}

}  // namespace
