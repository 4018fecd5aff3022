// A person's journey through the game, driven only from outside through its window, as a person plays it: the
// first start (language, name, registration with the back end), the menu, a new pack and a new map in it, the
// editor (placing a room, flying and looking about, a start door, saving), and a test play of the map (looking
// about). Afterwards the stored maps and the back end's database are
// checked. Each step waits for what a person would see (a panel's colours at its place, a view that changes) and
// fails naming the step and the panel it did not see.
//
// Later steps of the journey are appended to the table of steps; each starts where the one before left the
// window. Points are window pixels of the 1280 x 720 window; the menu's canvas units fall on them, the editor's
// interface (laid out in screen pixels) shows at one and a half times its size.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/journey/Journey.h"

namespace journey {
namespace {

constexpr const char* kPlayerName = "Journey";
constexpr const char* kPackName = "Journey pack";
// Mouse pixels a turning step moves.
constexpr int kTurnStep = 20;

// Colours of the interface as drawn.
constexpr Colour kFlag{64, 76, 97};
constexpr Colour kOrange{242, 140, 38};
constexpr Colour kField{242, 242, 242};
constexpr Colour kTab{53, 116, 192};
constexpr Colour kCell{217, 224, 235};
constexpr Colour kGreen{51, 153, 76};
constexpr Colour kEditorButton{42, 45, 50};  // half-transparent: seen with tolerance kSeeThrough
constexpr int kSeeThrough = 20;

// The whole view below the interface's top rows, where the world is seen.
constexpr Band kView{0, 100, 1280, 720};
constexpr Band kCentre{400, 150, 880, 550};

class JourneyTest : public Journey {
public:
    void firstStart() {
        startGame();
        expectShown("the language panel", {{240, 330, kFlag}, {1040, 420, kFlag}});
        window->click(240, 350);
        expectShown("the registration panel", {{560, 460, kOrange}, {640, 385, kField}});
        window->click(640, 385);
        window->type(kPlayerName);
        window->click(640, 475);
        expectShown("the menu's pack list", {{470, 20, kTab}, {230, 180, kCell}});
    }

    void newPack() {
        window->click(230, 193);
        expectShown("the new pack page", {{560, 440, kOrange}, {640, 365, kField}});
        window->click(640, 365);
        window->type(kPackName);
        window->click(560, 455);
        expectShown("the pack's map list", {{215, 240, kGreen}, {50, 245, kCell}});
    }

    void newMap() {
        window->click(277, 210);
        expectShown("a second map in the list", {{377, 240, kGreen}, {213, 245, kCell}});
        window->click(277, 210);
        expectShown("the selected map's buttons", {{60, 590, kOrange}, {213, 245, kOrange}});
        window->click(115, 603);
        expectShown("the editor", {{16, 82, kEditorButton, kSeeThrough}, {16, 16, kEditorButton, kSeeThrough}}, 60.0);
    }

    void editor() {
        window->click(80, 96);
        expectShown("the placement buttons",
                    {{525, 636, kEditorButton, kSeeThrough}, {1095, 16, kEditorButton, kSeeThrough}});
        Picture ghost = look();
        window->click(640, 662);
        expectChanged("the placed room in place of its ghost", ghost, kView, 0.2);
        window->click(1176, 38);
        expectShown("the palette again", {{16, 82, kEditorButton, kSeeThrough}});

        window->click(660, 96);
        expectShown("the start door's placement buttons", {{525, 636, kEditorButton, kSeeThrough}});
        ghost = look();
        window->click(640, 662);
        expectChanged("the start door in place of its ghost", ghost, kCentre, 0.2);
        window->click(1176, 38);
        expectShown("the palette again", {{16, 82, kEditorButton, kSeeThrough}});
        Picture before = look();
        window->hold("s", 0.6);
        expectChanged("the view while flying", before, kView, 0.2);
        before = look();
        window->drag(900, 500, 400, 500);
        expectChanged("the view while looking about", before, kView, 0.2);

        window->click(486, 39);
        EXPECT_TRUE(eventually(
            [&] {
                for (const auto& [key, record] : stored("0Map-2Save"))
                    if (key == "0Map-2Save" && record.find("\"W\"") != record.rfind("\"W\"")) return true;
                return false;
            },
            30.0))
            << step << ": the editor's Save did not store the map with the placed room";
    }

    void play() {
        Picture editing = look();
        window->click(678, 39);
        bool entered = waitFor(
            [&](const Picture& p) {
                return !p.shows(16, 82, kEditorButton, kSeeThrough) && !p.shows(16, 16, kEditorButton, kSeeThrough) &&
                       p.changedShare(editing, kView) > 0.3;
            },
            60.0);
        ASSERT_TRUE(entered) << step << ": scene Play is not shown in place of the editor";
        window->point(640, 360);
        Picture before = look();
        turn(10);
        expectChanged("the view while turning", before, kView, 0.2);
    }

    // Turns right by `steps` small mouse moves, paced so the game takes each before the pointer could reach the
    // screen's edge.
    void turn(int steps) {
        for (int i = 0; i < steps; ++i) {
            window->nudge(kTurnStep, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    void storedAfterwards() {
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
};

TEST_F(JourneyTest, FromTheFirstStartThroughTheMenuAndTheEditorIntoATestPlay) {
    struct Step {
        const char* name;
        void (JourneyTest::*run)();
    };
    const Step steps[] = {
        {"first-start", &JourneyTest::firstStart},
        {"new-pack", &JourneyTest::newPack},
        {"new-map", &JourneyTest::newMap},
        {"editor", &JourneyTest::editor},
        {"play", &JourneyTest::play},
        {"stored-afterwards", &JourneyTest::storedAfterwards},
    };
    for (const Step& s : steps) {
        step = s.name;
        (this->*s.run)();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace journey
