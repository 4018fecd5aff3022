// A person's journey through the game, driven only from outside through its window, as a person plays it: the
// first start (language, name, registration with the back end), the menu, a new pack and a new map in it, the
// editor (the journey's designed map built through its interface: a room of sectors, the start and exit doors, a
// cube dropper, a button linked to the exit door, the white walls that take portals; flying about; saving), a
// short test play left through the play menu, then the map played through (walking, both portals, the cube carried
// through them onto the button, the opened door, the exit lift back to the editor), then online: the pack
// published, found in the workshop and played, the speed-run screen of an event the back end opened, and the
// chat. Afterwards the stored maps and the back end's database are checked. Each step waits for what a person
// would see (a panel's colours at its place, a view that changes) and fails naming the step and the panel it did
// not see; each starts where the one before left the window.

#include "tests/journey/JourneyTest.h"

#include <string>

#include <gtest/gtest.h>

namespace journey {
namespace {

TEST_F(JourneyTest, FromTheFirstStartThroughTheEditorTheMapPlayedThroughPublishingTheWorkshopAndChat) {
    runSteps({
        {"first-start", &JourneyTest::firstStart},
        {"new-pack", &JourneyTest::newPack},
        {"new-map", &JourneyTest::newMap},
        {"editor-room", &JourneyTest::editorRoom},
        {"editor-walls", &JourneyTest::editorWalls},
        {"editor-objects", &JourneyTest::editorObjects},
        {"editor-link", &JourneyTest::editorLink},
        {"editor-fly", &JourneyTest::editorFly},
        {"play", &JourneyTest::play},
        {"play-the-map", &JourneyTest::playTheMap},
        {"to-menu", &JourneyTest::toMenu},
        {"publish", &JourneyTest::publish},
        {"workshop", &JourneyTest::workshop},
        {"workshop-play", &JourneyTest::workshopPlay},
        {"speedrun", &JourneyTest::speedrun},
        {"chat", &JourneyTest::chat},
        {"stored-afterwards", &JourneyTest::storedAfterwards},
        {"online-stored-afterwards", &JourneyTest::onlineStoredAfterwards},
    });
}

}  // namespace

void JourneyTest::runSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        step = s.name;
        (this->*s.run)();
        if (HasFatalFailure()) return;
    }
}

void JourneyTest::storedAfterwards() {
    ASSERT_EQ(game->stop(), 0) << "the game did not stop cleanly:\n" << game->log();
    game.reset();
    std::string packName, mapList, map;
    for (const auto& [key, value] : stored("0"))
        if (key == "0MapPackTargetName")
            packName = value;
        else if (key == "0MapsData")
            mapList = value;
        else if (key == "0Map-2Save")
            map = value;
    EXPECT_EQ(packName, kPackName);
    EXPECT_NE(mapList.find("\"mapID\":2"), std::string::npos) << mapList;
    EXPECT_NE(map.find("SaveDataWall"), std::string::npos) << map;
    auto players = backendRows("SELECT name, google_id FROM players");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0], std::string(kPlayerName) + "\tjourney-player");
}

}  // namespace journey
