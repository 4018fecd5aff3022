#pragma once
// The steps of a person's journey through the game, each a member of one fixture so that each starts where the one
// before left the window. The steps of one part of the game live in its own file (StartSteps, EditorSteps,
// PlaySteps, ...); JourneyTest.cpp runs them in order.
//
// Points are window pixels of the 1280 x 720 window; the canvas units of the menu and the editor fall on them.

#include <string>
#include <vector>

#include "level/map/MapRecord.h"
#include "tests/journey/Journey.h"
#include "tests/journey/JourneyRoute.h"

namespace journey {

inline constexpr const char* kPlayerName = "Journey";
inline constexpr const char* kPackName = "Journey pack";

// Colours of the interface as drawn.
inline constexpr Colour kFlag{64, 76, 97};
inline constexpr Colour kOrange{242, 140, 38};
inline constexpr Colour kField{242, 242, 242};
inline constexpr Colour kTab{53, 116, 192};
inline constexpr Colour kCell{217, 224, 235};
inline constexpr Colour kGreen{51, 153, 76};
inline constexpr Colour kEditorButton{42, 45, 50};  // half-transparent: seen with tolerance kSeeThrough
inline constexpr int kSeeThrough = 20;

// The whole view below the interface's top rows, where the world is seen.
inline constexpr Band kView{0, 100, 1280, 720};
inline constexpr Band kCentre{400, 150, 880, 550};

class JourneyTest : public Journey {
public:
    struct Step {
        const char* name;
        void (JourneyTest::*run)();
    };
    // Runs the steps in order, each named in its failures; stops at the first fatal one.
    void runSteps(const std::vector<Step>& steps);

    // StartSteps: the first start (language, name, registration), a new pack, a new map opened in the editor.
    void firstStart();
    void newPack();
    void newMap();
    // EditorSteps: the map's room of three sectors and its exit door; the cube dropper, the start point and the
    // button; the button's link to the door; flying about. Each saves and checks what it stored; ends in the editor.
    void editorRoom();
    void editorObjects();
    void editorLink();
    void editorFly();
    // PlaySteps: a test play of the saved map from the editor, left again for the editor: looking about and going
    // back through the play menu, or the journey's whole map solved and left by the exit lift (after the map was
    // seeded into the new map and opened in the editor from the menu).
    void play();
    void playTheMap();
    void seedTheMap();
    void enterPlay();
    void leavePlayForTheEditor();
    // Escape opens the play menu; its Menu button leads to scene Menu.
    void openPlayMenu();
    void leavePlayForTheMenu();
    void turnBy(Turn by);
    // OnlineSteps: from the editor back to the menu, publishing the pack, finding it in the workshop and playing it
    // (back to the menu through the play menu), the speed-run screen with an event the back end opened, the chat.
    void toMenu();
    void publish();
    void workshop();
    void workshopPlay();
    void speedrun();
    void chat();
    // What the back end keeps of the online steps: the published pack with the map, and the chat line.
    void onlineStoredAfterwards();
    // After the game stopped: what it stored and what the back end keeps.
    void storedAfterwards();

    // Looks straight down (or up) by dragging the look pad past the pitch limit.
    void lookStraight(bool down);
    // Waits until the view stops moving.
    void settle();
    // Chooses a prop at its palette button, waits for its ghost free at the view's centre and places it.
    void placeProp(int x, int y, const std::string& what);
    // Presses Save and reads the map record it stored; an empty record, with a failure, when none is stored.
    level::SaveDataJSON saveMap();
};

}  // namespace journey
