// A test play of the saved map, entered from the editor.

#include <chrono>
#include <thread>

#include "tests/journey/JourneyTest.h"

namespace journey {

namespace {

// Mouse pixels a turning step moves.
constexpr int kTurnStep = 20;

}  // namespace

void JourneyTest::play() {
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

void JourneyTest::turn(int steps) {
    for (int i = 0; i < steps; ++i) {
        window->nudge(kTurnStep, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

}  // namespace journey
