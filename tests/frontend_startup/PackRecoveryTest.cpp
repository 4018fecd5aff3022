// The first sign-in on a device restores the player's published packs into the local pack store, map by map.

#include <string>
#include <vector>

#include "engine/platform/GameAccount.h"
#include "frontend/backend/PlayerRecord.h"
#include "tests/frontend_startup/StartupFixture.h"

namespace startuptest {
namespace {

// Signs in a player with three slots, of which 0 and 2 hold packs and slot 1 stays empty, so a
// restore has to keep slot numbers and not just count packs.
class PackRecovery : public StartupTest {
protected:
    std::int32_t player = 0;

    void SetUp() override {
        // The base set-up comes first: it creates the store that chooseLanguageBeforeStart writes
        // to, and it clears the game account that is configured below.
        StartupTest::SetUp();
        player = server.playerWithSlots("g-7", "Ann", 3);
        server.publish(player, 0, "First", {1, 2});
        server.publish(player, 2, "Second", {5});
        engine::GameAccount::configure("g-7");
        chooseLanguageBeforeStart();
    }

    // Keys are built from slot and map, as in "0Map-1Save" for map 1 of slot 0. The expected
    // contents are those that publish uploads, "map-1" and "dialog-1".
    void expectMapRestored(int slot, int map, const std::string& name) {
        std::string m = std::to_string(map), key = std::to_string(slot) + "Map-" + m;
        SCOPED_TRACE(key);
        EXPECT_EQ(store->getString(key + "Name"), name);
        EXPECT_EQ(store->getString(key + "Save"), "map-" + m);
        EXPECT_EQ(store->getString(key + "SaveLast"), "map-" + m);
        EXPECT_EQ(store->getInt(key + "ExitEndStart"), 1);
        EXPECT_EQ(store->getString(key + "SaveDialogs"), "dialog-" + m);
        EXPECT_EQ(store->getString(key + "SaveDialogsLast"), "dialog-" + m);
    }
};

TEST_F(PackRecovery, RestoresEveryPackAndMapRetryingAFailedDownloadAndAdvancesPerMap) {
    // One failure hits the first map download only; the repeated request then succeeds.
    server.failNext("/DownloadMap", 1);
    start();
    std::vector<float> fills;
    ASSERT_TRUE(stepUntil([&] { return inMenu(); },
                          [&] {
                              // This also runs after the step that enters the menu, where the
                              // start-up objects that auth() looks up are gone.
                              if (inMenu() || !auth().UIDowenloadMapsRecovery) return;
                              float fill = auth().UIDowenloadMapsRecovery->fillAmount();
                              // Only changes are kept, so the number of frames a download takes
                              // doesn't matter.
                              if (fills.empty() || fills.back() != fill) fills.push_back(fill);
                          }));
    // Three maps in two packs give steps of a third, and the retry adds no step of its own.
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_EQ(store->getString("0MapPackTargetName"), "First");
    EXPECT_EQ(store->getString("2MapPackTargetName"), "Second");
    EXPECT_EQ(store->getString("0MapsData"),
              R"({"slotSave":[{"mapID":1,"mapName":"Map 1"},{"mapID":2,"mapName":"Map 2"}]})");
    EXPECT_NE(store->getString("0BD-ID"), "");
    EXPECT_NE(store->getString("0BD-ID"), store->getString("2BD-ID"));
    expectMapRestored(0, 1, "Map 1");
    expectMapRestored(0, 2, "Map 2");
    expectMapRestored(2, 5, "Map 5");
    // Four map requests for three maps: the first is the failed one, and its dialogue is asked for
    // only after the retry.
    std::vector<std::string> expected{"/UpdateApkShek", "/Avtorization",   "/MapsRecoveryID", "/DownloadMap",
                                      "/DownloadMap",   "/DownloadDialog", "/DownloadMap",    "/DownloadDialog",
                                      "/DownloadMap",   "/DownloadDialog"};
    EXPECT_EQ(server.paths(), expected);
    EXPECT_TRUE(server.bodiesTo("/webhook").empty());
}

TEST_F(PackRecovery, AMapThatStaysUnreachableIsReportedAndTheRestStillRestored) {
    // Uses up every attempt for the first map, so the next map's download meets no failure.
    server.failNext("/DownloadMap", frontend::startup::AuthenticationManager::kMapDownloadAttempts);
    start();
    ASSERT_TRUE(stepUntil([&] { return inMenu(); }));
    EXPECT_FALSE(store->hasKey("0Map-1Save"));
    EXPECT_FALSE(store->hasKey("0Map-1ExitEndStart"));
    EXPECT_EQ(store->getString("0Map-1SaveDialogs"), "dialog-1") << "its dialogue record is still fetched";
    expectMapRestored(0, 2, "Map 2");
    expectMapRestored(2, 5, "Map 5");
    std::vector<std::string> reports = server.bodiesTo("/webhook");
    // One report for the whole map, not one for each failed attempt.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("DownloadMap"), std::string::npos) << reports[0];
}

TEST_F(PackRecovery, AFailedDialogueDownloadIsReportedAndTheRecoveryGoesOn) {
    // A single failure is enough here to lose the dialogue, while a map download is tried again.
    server.failNext("/DownloadDialog", 1);
    start();
    ASSERT_TRUE(stepUntil([&] { return inMenu(); }));
    EXPECT_FALSE(store->hasKey("0Map-1SaveDialogs"));
    EXPECT_EQ(store->getString("0Map-1Save"), "map-1");
    expectMapRestored(0, 2, "Map 2");
    std::vector<std::string> reports = server.bodiesTo("/webhook");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("DownloadDialog"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace startuptest
