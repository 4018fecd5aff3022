// A fresh data directory starts on the language panel; once a language is chosen and the game account is
// registered with the reference back end, the next start signs in and goes on into the menu.

#include <array>
#include <cstdlib>
#include <filesystem>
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

// The reference back end on a loopback port, the game's content calling it, a fresh data folder, and the game
// account the game signs in as.
class StartupScreens : public ::testing::Test {
protected:
    backend::Backend backend;
    backend::BackendServer server{backend, "127.0.0.1", 0};
    engine::testing::TempDirectory temp;
    fs::path content, data;
    std::string common;

    void SetUp() override {
        server.start();
        content = contentWithBackend(temp.path(), server.port());
        data = temp.path() / "data";
        common = "--data-dir " + data.string() + " --content " + content.string();
        setenv("CELLGATE_GAME_ACCOUNT", kAccount, 1);
    }
    void TearDown() override { unsetenv("CELLGATE_GAME_ACCOUNT"); }
};

TEST_F(StartupScreens, AFreshStartAsksForALanguageAndARegisteredPlayerReachesTheMenu) {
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
    // The menu's settings hub applies the default resolution, the window's 1280 x 720 divided by 1.5.
    EXPECT_EQ(size(second), (std::array<int, 2>{853, 480})) << "the menu is shown with the option defaults";
    EXPECT_FALSE(near(pixel(second, kFlagX, kFlagY), kFlagColour));
    auto store = engine::prefs::SqlitePreferenceStore::open(data);
    ASSERT_TRUE(store);
    std::string record = engine::text::base64Decode(store->getString("playerData")).value_or("");
    EXPECT_NE(record.find("\"PlayerName\":\"Shot\""), std::string::npos) << record;
    EXPECT_EQ(store->getString("GoogleID"), kAccount);
}

TEST_F(StartupScreens, TheMenuShowsItsTextsInTheStoredLanguage) {
    ASSERT_EQ(backend.answer("/Registration", std::string("GoogleID=") + kAccount + "&MobileID=m&Name=Shot", "").body,
              "ok");
    // Starts the game with a language stored, until a screenshot of the given frame; its exit status.
    auto startIn = [&](const std::string& language, const fs::path& shot, long frames) {
        auto store = engine::prefs::SqlitePreferenceStore::open(data);
        if (!store) return -1;
        store->setString("LanguageSustem", language);
        if (!store->commit()) return -1;
        store.reset();
        return runGame(common + " --frames " + std::to_string(frames) + " --screenshot " + shot.string());
    };
    // The first start writes the defaults; the second signs in and stores the player record. The two compared
    // starts then take the same way into the menu.
    ASSERT_EQ(runGame(common + " --frames 20 --screenshot " + (temp.path() / "fresh.png").string()), 0);
    ASSERT_EQ(startIn("США", temp.path() / "signed-in.png", 150), 0);
    fs::path english = temp.path() / "english.png", german = temp.path() / "german.png";
    ASSERT_EQ(startIn("США", english, 150), 0);
    ASSERT_EQ(startIn("Германия", german, 150), 0);

    ASSERT_EQ(size(english), size(german));
    EXPECT_EQ(pixel(english, kMenuPlainX, kMenuPlainY), pixel(german, kMenuPlainX, kMenuPlainY));
    EXPECT_GT(differingPixels(english, german, kMenuHeaderBand), 100) << "the header's texts are translated";
}

}  // namespace
