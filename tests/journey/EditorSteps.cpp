// The editor: placing a room and a start door, flying and looking about, and saving the map.

#include "tests/journey/JourneyTest.h"

namespace journey {

void JourneyTest::editor() {
    window->click(54, 64);
    expectShown("the placement buttons",
                {{600, 670, kEditorButton, kSeeThrough}, {1160, 16, kEditorButton, kSeeThrough}});
    Picture ghost = look();
    window->click(640, 682);
    expectChanged("the placed room in place of its ghost", ghost, kView, 0.2);
    window->click(1212, 26);
    expectShown("the palette again", {{12, 56, kEditorButton, kSeeThrough}});

    window->click(440, 64);
    expectShown("the start door's placement buttons", {{600, 670, kEditorButton, kSeeThrough}});
    ghost = look();
    window->click(640, 682);
    expectChanged("the start door in place of its ghost", ghost, kCentre, 0.2);
    window->click(1212, 26);
    expectShown("the palette again", {{12, 56, kEditorButton, kSeeThrough}});
    Picture before = look();
    window->hold("s", 0.6);
    expectChanged("the view while flying", before, kView, 0.2);
    before = look();
    window->drag(900, 500, 400, 500);
    expectChanged("the view while looking about", before, kView, 0.2);

    window->click(324, 26);
    EXPECT_TRUE(eventually(
        [&] {
            for (const auto& [key, record] : stored("0Map-2Save"))
                if (key == "0Map-2Save" && record.find("\"W\"") != record.rfind("\"W\"")) return true;
            return false;
        },
        30.0))
        << step << ": the editor's Save did not store the map with the placed room";
}

}  // namespace journey
