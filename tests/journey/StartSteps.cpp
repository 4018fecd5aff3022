// The first start (language, name, registration with the back end), the menu, a new pack and a new map in it,
// opened in the editor.

#include "tests/journey/JourneyTest.h"

namespace journey {

void JourneyTest::firstStart() {
    startGame();
    expectShown("the language panel", {{240, 330, kFlag}, {1040, 420, kFlag}});
    window->click(240, 350);
    expectShown("the registration panel", {{560, 460, kOrange}, {640, 385, kField}});
    window->click(640, 385);
    window->type(kPlayerName);
    window->click(640, 475);
    expectShown("the menu's pack list", {{470, 20, kTab}, {230, 180, kCell}});
}

void JourneyTest::newPack() {
    window->click(230, 193);
    expectShown("the new pack page", {{560, 440, kOrange}, {640, 365, kField}});
    window->click(640, 365);
    window->type(kPackName);
    window->click(560, 455);
    expectShown("the pack's map list", {{215, 240, kGreen}, {50, 245, kCell}});
}

void JourneyTest::newMap() {
    window->click(277, 210);
    expectShown("a second map in the list", {{377, 240, kGreen}, {213, 245, kCell}});
    window->click(277, 210);
    expectShown("the selected map's buttons", {{60, 590, kOrange}, {213, 245, kOrange}});
    window->click(115, 603);
    expectShown("the editor", {{12, 56, kEditorButton, kSeeThrough}, {12, 12, kEditorButton, kSeeThrough}}, 60.0);
}

}  // namespace journey
