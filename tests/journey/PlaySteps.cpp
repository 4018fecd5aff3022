// A test play of the saved map, entered from the editor's Play button: the player looks about and goes back to the
// editor through the play menu (Escape, then its Editor button).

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
inline constexpr int kMenuEditorX = 525, kMenuEditorY = 622;

const std::vector<Probe> kEditorShown{{16, 82, kEditorButton, kSeeThrough}, {16, 16, kEditorButton, kSeeThrough}};

}  // namespace

void JourneyTest::enterPlay() {
    Picture editing = look();
    window->click(678, 39);
    bool entered = waitFor(
        [&](const Picture& p) {
            return !p.shows(16, 82, kEditorButton, kSeeThrough) && !p.shows(16, 16, kEditorButton, kSeeThrough) &&
                   p.changedShare(editing, kView) > 0.3;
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

void JourneyTest::leavePlayForTheEditor() {
    window->hold("Escape", 0.1);
    expectShown("the play menu", {kMenuShown});
    window->click(kMenuEditorX, kMenuEditorY);
    expectShown("the editor again", kEditorShown, 60.0);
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
