// The menu's online pages, entered from the editor: publishing the pack, finding it in the workshop and playing it
// (back to the menu through the play menu), the speed-run screen with an event the back end opened, and the chat.

#include <string>

#include "tests/journey/JourneyTest.h"

namespace journey {

namespace {

constexpr const char* kChatLine = "Hello from the journey";

// Colours of the menu's pages as drawn.
constexpr Colour kBackButton{89, 89, 102};
constexpr Colour kPlayButton{51, 153, 76};
constexpr Colour kFullBar{0, 255, 0};
constexpr Colour kDimmedOrange{53, 43, 37};  // the pack's Open button under a message page
constexpr Colour kChatSend{107, 69, 140};
constexpr Colour kRemoveButton{200, 110, 110};
constexpr Colour kBuySlot{191, 140, 26};  // on the menu's pack page only
constexpr Colour kSpeedrunButton{191, 115, 38};
constexpr Colour kShareButton{51, 115, 191};

// Points of the window.
constexpr int kBackX = 90, kBackY = 676;           // Back of every menu page
constexpr int kPageCellX = 500, kPageCellY = 230;  // the workshop's first pack
constexpr int kWorkshopPlayX = 60, kWorkshopPlayY = 570;

}  // namespace

void JourneyTest::toMenu() {
    // Inside the editor's Menu button at either interface scale.
    window->click(60, 26);
    expectShown("the menu's pack list", {{470, 20, kTab}, {230, 180, kCell}}, 60.0);
}

void JourneyTest::publish() {
    // The new pack's first map is still the empty room it started with: a person removes it, so that the pack
    // holds the map made in the editor.
    window->click(230, 193);
    expectShown("the pack's buttons", {{960, 380, kOrange}});
    window->click(960, 380);
    expectShown("the pack's two maps", {{60, 200, kCell}, {222, 200, kCell}, {439, 240, kGreen}});
    window->click(115, 210);
    expectShown("the first map selected and its Remove button", {{60, 200, kOrange}, {285, 604, kRemoveButton}});
    window->click(285, 604);
    expectShown("the pack's one map left", {{60, 200, kCell}, {222, 200, kGreen}});
    window->click(kBackX, kBackY);
    expectShown("the pack's buttons", {{960, 380, kOrange}});
    window->click(865, 460);
    expectShown("the Published page over the pack", {{960, 380, kDimmedOrange}}, 60.0);
    ASSERT_TRUE(eventually([&] { return backendRows("SELECT id FROM packs").size() == 1; }, 30.0))
        << step << ": the back end holds no published pack";
    window->click(kBackX, kBackY);
    expectShown("the pack's buttons without the Published page", {{960, 380, kOrange}});
}

void JourneyTest::workshop() {
    window->click(660, 35);
    expectShown("the workshop's first pack", {{kPageCellX, kPageCellY, kCell}, {740, 690, kSpeedrunButton}});
    window->click(kPageCellX, kPageCellY);
    expectShown("the workshop pack's page", {{kWorkshopPlayX, kWorkshopPlayY, kPlayButton}, {280, 570, kShareButton}},
                60.0);
}

void JourneyTest::speedrun() {
    const std::vector<std::string> packs = backendRows("SELECT id FROM packs");
    ASSERT_EQ(packs.size(), 1u);
    ASSERT_EQ(postToBackend("/TestIventSpeedrun", {{"Action", "open"}, {"MapID", packs[0]}, {"Seconds", "7200"}}), "ok")
        << step << ": the back end opened no speed-run event";
    window->click(660, 35);
    expectShown("the workshop page", {{kPageCellX, kPageCellY, kCell}, {740, 690, kSpeedrunButton}});
    window->click(780, 676);
    expectShown("the speed-run screen with the event's play button", {{1010, 570, kPlayButton}, {1100, 508, kFullBar}},
                60.0);
}

void JourneyTest::chat() {
    window->click(505, 683);
    expectShown("the chat window", {{980, 610, kField}, {1180, 600, kChatSend}});
    const Picture before = look();
    window->click(980, 610);
    window->type(kChatLine);
    window->click(1205, 610);
    expectChanged("the sent line in the chat's list", before, {810, 130, 1250, 180}, 0.03);
    window->click(1235, 105);
    expectShown("the speed-run screen without the chat", {{1010, 570, kPlayButton}});
}

void JourneyTest::workshopPlay() {
    const Picture menu = look();
    window->click(kWorkshopPlayX, kWorkshopPlayY);
    bool playing = waitFor(
        [&](const Picture& p) {
            return !p.shows(470, 20, kTab) && !p.shows(30, 690, kBackButton) && !loadingShown(p) &&
                   p.changedShare(menu, kView) > 0.3;
        },
        60.0);
    ASSERT_TRUE(playing) << step << ": scene Play with the workshop pack is not shown in place of the menu";
    leavePlayForTheMenu();
    expectShown("the menu's pack list", {{470, 20, kTab}, {1010, 700, kBuySlot}}, 60.0);
}

void JourneyTest::onlineStoredAfterwards() {
    std::string map;
    for (const auto& [key, value] : stored("0Map-2Save"))
        if (key == "0Map-2Save") map = value;
    const std::vector<std::string> packs = backendRows(
        "SELECT p.name, pl.name, m.map_id, m.map FROM packs p JOIN players pl ON pl.id = p.player_id "
        "JOIN maps m ON m.pack_id = p.id");
    ASSERT_EQ(packs.size(), 1u) << "the published pack holds the map made in the editor, and only that";
    EXPECT_EQ(packs[0], std::string(kPackName) + "\t" + kPlayerName + "\t2\t" + map);
    const std::vector<std::string> lines = backendRows("SELECT sender, text FROM chat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(kPlayerName) + "\t" + kChatLine);
}

}  // namespace journey
