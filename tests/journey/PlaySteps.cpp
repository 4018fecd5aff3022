// Test plays of the saved map, entered from the editor's Play button and left again for the editor: in the short
// one the player looks about and goes back through the play menu (Escape, then its Editor button); in the whole
// one the player solves the journey's map (tests/journey/fixtures/journey-map.md) along JourneyRoute.h and rides
// the exit lift, which ends the test play in the editor.

#include <chrono>
#include <thread>

#include "tests/journey/JourneyRoute.h"
#include "tests/journey/JourneyTest.h"

namespace journey {

namespace {

// Mouse pixels one nudge of a turn moves, and the pause that lets the game take it before the next.
constexpr int kNudge = 20;
constexpr auto kNudgePause = std::chrono::milliseconds(30);

// Play's interface as drawn on the 1280 x 720 window.
inline constexpr Colour kPlayButton{53, 116, 192};  // the way back to the editor, top left
inline constexpr Colour kPanel{20, 23, 28};         // the play menu's card
inline constexpr Probe kMenuShown{640, 100, kPanel, kSeeThrough};
inline constexpr int kMenuEditorX = 525, kMenuEditorY = 622, kMenuMenuX = 755;

// The middle of the view, where the aim falls.
inline constexpr Band kAim{560, 280, 720, 440};

const std::vector<Probe> kEditorShown{{16, 82, kEditorButton, kSeeThrough}, {16, 16, kEditorButton, kSeeThrough}};

}  // namespace

void JourneyTest::enterPlay() {
    Picture editing = look();
    window->click(452, 26);
    bool entered = waitFor(
        [&](const Picture& p) {
            return !p.shows(12, 56, kEditorButton, kSeeThrough) && !p.shows(12, 12, kEditorButton, kSeeThrough) &&
                   !loadingShown(p) && p.changedShare(editing, kView) > 0.3;
        },
        60.0);
    ASSERT_TRUE(entered) << step << ": scene Play is not shown in place of the editor";
    expectShown("the way back to the editor", {{30, 36, kPlayButton}});
}

void JourneyTest::play() {
    enterPlay();
    if (HasFatalFailure()) return;
    Picture before = look();
    turnBy({30.0f, 0.0f});
    expectChanged("the view while turning", before, kView, 0.2);
    leavePlayForTheEditor();
}

void JourneyTest::openPlayMenu() {
    window->hold("Escape", 0.1);
    expectShown("the play menu", {kMenuShown});
}

void JourneyTest::leavePlayForTheMenu() {
    openPlayMenu();
    window->click(kMenuMenuX, kMenuEditorY);
}

void JourneyTest::leavePlayForTheEditor() {
    openPlayMenu();
    window->click(kMenuEditorX, kMenuEditorY);
    expectShown("the editor again", kEditorShown, 60.0);
}

void JourneyTest::playTheMap() {
    enterPlay();
    if (HasFatalFailure()) return;
    // Out of the start lift, through the start door and down the room until the closed exit door stops the walk.
    Picture before = look();
    window->hold("w", 10.0);
    Picture atTheDoor = look();
    expectChanged("the view after walking", before, kView, 0.3);
    if (HasFatalFailure()) return;

    turnBy(kToRightWall);
    Picture wall = look();
    window->clickButton(3);
    expectChanged("the red portal on the right wall", wall, kAim, 0.3);
    turnBy(kToLeftWall);
    wall = look();
    window->clickButton(1);
    expectChanged("the blue portal on the left wall, showing the room from the red one", wall, kAim, 0.3);
    if (HasFatalFailure()) return;

    turnBy(kToCube);
    window->hold("e", 0.1);
    Picture held = look();
    turnBy(kIntoBluePortal);
    expectChanged("the cube carried into the blue portal", held, kView, 0.3);
    window->hold("e", 0.1);

    turnBy(kToExitDoor);
    expectChanged("the exit door opened by the button", atTheDoor, kCentre, 0.2);
    if (HasFatalFailure()) return;
    window->hold("w", 4.0);
    expectShown("the editor after the exit lift", kEditorShown, 60.0);
}

void JourneyTest::turnBy(Turn by) {
    const auto nudges = [&](int total, bool across) {
        for (int done = 0; done != total;) {
            int now = total - done;
            now = now > kNudge ? kNudge : now < -kNudge ? -kNudge : now;
            window->nudge(across ? now : 0, across ? 0 : now);
            done += now;
            std::this_thread::sleep_for(kNudgePause);
        }
    };
    nudges(pixels(by.yaw), true);
    nudges(pixels(by.pitch), false);
    // The view eases toward the new aim.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

}  // namespace journey
