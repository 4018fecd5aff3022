#pragma once
// The steps of a person's journey through the game, each a member of one fixture so that each starts where the one
// before left the window. The steps of one part of the game live in its own file (StartSteps, EditorSteps,
// PlaySteps, ...); JourneyTest.cpp runs them in order.
//
// Points are window pixels of the 1280 x 720 window; the canvas units of the menu and the editor fall on them.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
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
// The dark page over the whole window while a scene loads.
inline constexpr Colour kLoadingPage{13, 13, 18};

// Whether the loading page covers the window: a scene that replaced another shows once it is gone.
inline bool loadingShown(const Picture& p) {
    return p.shows(100, 400, kLoadingPage) && p.shows(1180, 400, kLoadingPage) && p.shows(640, 680, kLoadingPage);
}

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
    // EditorSteps: the designed map built through the interface, each part saved and checked, ending in the
    // editor: the room of three sectors with its exit and start doors; the two white walls; the cube dropper and
    // the button; the button's link to the exit door; then flying about.
    void editorRoom();
    void editorWalls();
    void editorObjects();
    void editorLink();
    void editorFly();
    // PlaySteps: test plays of the saved map from the editor, each left again for the editor: looking about and
    // going back through the play menu, then the map solved and left by the exit lift.
    void play();
    void playTheMap();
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

    // Turns the editor's view by degrees (right and down positive) with drags on its look pad; the view then
    // looks `editorYaw` and `editorPitch` (0 looks level along +z) once it comes to rest.
    void turnEditorView(double yaw, double pitch);
    // Turns the editor's view from the known way it looks to look from the eye at the point, and waits for the
    // view to come to rest unless what it looks at moves on.
    enum class Rest { Wait, Moving };
    void aimEditorView(engine::Vector3 eye, engine::Vector3 at, Rest rest = Rest::Wait);
    double editorYaw = 0.0, editorPitch = 0.0;
    // Waits until the view stops moving.
    void settle();
    // Chooses a prop at its palette button, waits for its ghost free at the view's centre and places it.
    void placeProp(int x, int y, const std::string& what);
    // Chooses a face's prop at its palette button, places it on the face at the view's centre and goes back to the
    // palette.
    void placeFace(int x, int y, const std::string& what);
    // Presses Save and reads the map record it stored; an empty record, with a failure, when none is stored.
    level::SaveDataJSON saveMap();
};

}  // namespace journey
