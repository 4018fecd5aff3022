// The editor: the journey's map built through the editor's interface as a person builds it, saved and checked.
//
// The body never turns: yaw stays 0, so the view looks along +z and the keys move it along the axes. Each place is
// reached exactly: the editor opens at the centre of the first room looking level at its +z wall; a walk into the
// walls ends in a corner; pitch is dragged past its limit to look straight down or up. So every prop lands on a
// known point of the half-unit grid.

#include <algorithm>
#include <set>

#include "engine/json/Record.h"
#include "level/map/MapRecord.h"
#include "tests/journey/JourneyTest.h"

namespace journey {

namespace {

// The editor's controls, in window pixels.
struct Point {
    int x, y;
};
constexpr Point kSectorProp{54, 64}, kExitDoorProp{1110, 64}, kButtonProp{150, 91}, kDropperProp{246, 119},
    kStartPointProp{1110, 119};
constexpr Point kPlace{640, 682}, kCancel{1212, 26}, kSave{324, 26}, kSettings{640, 640};
constexpr Point kNeverStep{640, 310}, kAddLink{580, 350}, kCloseLinks{700, 350}, kConfirmLink{520, 560};
constexpr Point kFlyUp{1215, 545}, kFlyDown{1215, 655};
// Where a drag on the look pad starts and ends: clear of every button.
constexpr int kLookX = 900, kLookLow = 650, kLookHigh = 200;

constexpr Probe kPaletteShown{12, 56, kEditorButton, kSeeThrough};
constexpr Probe kPlaceShown{600, 670, kEditorButton, kSeeThrough};
constexpr Probe kSettingsShown{600, 640, kEditorButton, kSeeThrough};
constexpr Band kLinkPanel{480, 250, 800, 370}, kConfirmBand{470, 545, 690, 575}, kLinkRow{490, 415, 790, 445};
constexpr Colour kExitDoor{183, 104, 18};
constexpr Colour kHighlight{255, 255, 255};

// A ghost that may be placed is tinted green over whatever it stands on.
bool greenAt(const Picture& picture, int x, int y) {
    Colour c = picture.at(x, y);
    return c[1] > c[0] + 40 && c[1] > c[2] + 40;
}

// Each free object of the map record by kind, position and turn (its id and data aside).
std::multiset<std::string> objectsOf(const level::SaveDataJSON& map) {
    std::multiset<std::string> objects;
    for (const level::SaveDataObject& object : map.SaveDataObject) {
        std::string text;
        for (std::size_t i = 0; i < std::min<std::size_t>(7, object.D.size()); ++i)
            text += (i ? " " : "") + object.D[i];
        objects.insert(text);
    }
    return objects;
}

// The links record of each button (prop 30): its time-out and the ids it drives.
struct ButtonLinks {
    std::string timeOut;
    std::vector<std::string> targets;
};

// The part of a links record the journey reads: the ids of the mechanisms driven.
struct Link {
    int ID = 0;
    ENGINE_REFLECT(Link, ID)
};
struct Links {
    std::vector<Link> B;
    ENGINE_REFLECT(Links, B)
};

std::vector<ButtonLinks> buttonLinks(const level::SaveDataJSON& map) {
    std::vector<ButtonLinks> found;
    for (const level::SaveDataObject& object : map.SaveDataObject) {
        if (object.D.size() < 10 || object.D[0] != "30") continue;
        ButtonLinks button{object.D[9], {}};
        if (auto links = engine::json::read<Links>(object.D[8]))
            for (const Link& link : links.value().B) button.targets.push_back(std::to_string(link.ID));
        found.push_back(button);
    }
    return found;
}

// The mechanism id of the exit door face (prop 20), empty without one.
std::string exitDoorId(const level::SaveDataJSON& map) {
    for (const level::SaveDataWalls& sector : map.SaveDataWall)
        for (const level::SaveDataObject& face : sector.W)
            if (face.D.size() > 7 && face.D[0] == "20") return face.D[7];
    return {};
}

}  // namespace

void JourneyTest::lookStraight(bool down) {
    // Pitch stops at its limit, so dragging past it ends looking exactly down (or up): a drag turns 37.5 degrees,
    // and six of them are more than the half turn from one limit to the other.
    for (int i = 0; i < 6; ++i)
        down ? window->drag(kLookX, kLookHigh, kLookX, kLookLow) : window->drag(kLookX, kLookLow, kLookX, kLookHigh);
}

void JourneyTest::settle() {
    // The view eases toward where it was turned: wait until two pictures a little apart are all but the same (a
    // settings handle's sparks may still move).
    Picture before = look();
    ASSERT_TRUE(waitFor(
        [&](const Picture& now) {
            const bool still = now.changedShare(before, kView, 2) < 0.005;
            before = now;
            return still;
        },
        15.0))
        << step << ": the view does not come to rest";
}

void JourneyTest::placeProp(int x, int y, const std::string& what) {
    window->click(x, y);
    expectShown("the place button for " + what, {kPlaceShown});
    ASSERT_TRUE(waitFor([](const Picture& p) { return greenAt(p, 640, 360); }, 15.0))
        << step << ": the ghost of " << what << " is not shown free at the centre of the view";
    Picture ghost = look();
    window->click(kPlace.x, kPlace.y);
    expectChanged(what + " in place of its ghost", ghost, kCentre, 0.05);
}

level::SaveDataJSON JourneyTest::saveMap() {
    std::string before;
    for (const auto& [key, record] : stored("0Map-2Save"))
        if (key == "0Map-2Save") before = record;
    window->click(kSave.x, kSave.y);
    std::string saved;
    bool stored_ = eventually(
        [&] {
            for (const auto& [key, record] : stored("0Map-2Save"))
                if (key == "0Map-2Save" && record != before) saved = record;
            return !saved.empty();
        },
        30.0);
    EXPECT_TRUE(stored_) << step << ": the editor's Save did not store the map";
    auto map = engine::json::read<level::SaveDataJSON>(saved);
    EXPECT_TRUE(map) << step << ": the stored map is no map record: " << saved;
    return map ? map.value() : level::SaveDataJSON{};
}

void JourneyTest::editorRoom() {
    // Looking level at the first room's +z wall: each sector opens the next one along +z.
    window->click(kSectorProp.x, kSectorProp.y);
    expectShown("the placement buttons", {kPlaceShown, {1160, 16, kEditorButton, kSeeThrough}});
    for (int sector = 0; sector < 2; ++sector) {
        Picture ghost = look();
        window->click(kPlace.x, kPlace.y);
        expectChanged("a further sector in place of its ghost", ghost, kCentre, 0.05);
    }
    window->click(kCancel.x, kCancel.y);
    expectShown("the palette again", {kPaletteShown});
    // The exit door takes the far end wall.
    window->click(kExitDoorProp.x, kExitDoorProp.y);
    expectShown("the exit door's place button", {kPlaceShown});
    window->click(kPlace.x, kPlace.y);
    window->click(kCancel.x, kCancel.y);
    expectShown("the exit door at the end of the room", {kPaletteShown, {640, 390, kExitDoor}});

    level::SaveDataJSON map = saveMap();
    EXPECT_EQ(map.SaveDataWall.size(), 3u) << step << ": three sectors";
    EXPECT_FALSE(exitDoorId(map).empty()) << step << ": no exit door in the stored map";
}

void JourneyTest::editorObjects() {
    // From the centre of the first room, where the editor opened: the cube dropper on the ceiling above.
    lookStraight(false);
    settle();
    placeProp(kDropperProp.x, kDropperProp.y, "the cube dropper");
    window->click(kCancel.x, kCancel.y);
    expectShown("the palette again", {kPaletteShown});
    // The start point in the corner behind on the left, the button in the far corner on the right.
    lookStraight(true);
    settle();
    window->hold("a", 1.5);
    window->hold("s", 1.5);
    placeProp(kStartPointProp.x, kStartPointProp.y, "the start point");
    expectShown("the palette once the start point is placed", {kPaletteShown});
    window->hold("d", 2.0);
    window->hold("w", 3.5);
    placeProp(kButtonProp.x, kButtonProp.y, "the button");
    window->click(kCancel.x, kCancel.y);
}

void JourneyTest::editorLink() {
    // Standing over the button, the view rests on its settings handle: the settings button takes the palette's place.
    expectShown("the button's settings button", {kSettingsShown});
    // The link panel's buttons are half transparent over the lit handle: each is seen as its band changing.
    Picture before = look();
    window->click(kSettings.x, kSettings.y);
    expectChanged("the link panel", before, kLinkPanel, 0.2);
    window->click(kNeverStep.x, kNeverStep.y);
    before = look();
    window->click(kAddLink.x, kAddLink.y);
    expectChanged("the link's confirm button", before, kConfirmBand, 0.2);
    // Raising the view from the floor to the end wall right ahead: the exit door lights up as the link's target.
    bool aimed = false;
    for (int i = 0; i < 6 && !aimed; ++i) {
        window->drag(kLookX, kLookLow, kLookX, kLookHigh);
        aimed = waitFor([](const Picture& p) { return p.shows(640, 360, kHighlight, 4); }, 2.0);
    }
    ASSERT_TRUE(aimed) << step << ": the exit door is not highlighted as the link's target";
    before = look();
    window->click(kConfirmLink.x, kConfirmLink.y);
    expectChanged("the new link's row", before, kLinkRow, 0.2);
    window->click(kCloseLinks.x, kCloseLinks.y);

    level::SaveDataJSON map = saveMap();
    std::vector<ButtonLinks> buttons = buttonLinks(map);
    ASSERT_EQ(buttons.size(), 1u) << step << ": one button in the stored map";
    EXPECT_EQ(buttons[0].timeOut, "∞");
    EXPECT_EQ(buttons[0].targets, std::vector<std::string>{exitDoorId(map)}) << step << ": the button drives the door";
    // The dropper above the first room's centre, the start point in its back left corner, the button in the far
    // right corner of the third.
    const std::multiset<std::string> placed{"61 0 2 0 3 0 0", "80 -1.5 -2 -1.5 1 0 0", "30 1.5 -2 9.5 1 0 0"};
    EXPECT_EQ(objectsOf(map), placed) << step << ": the objects are not where they were placed";
}

void JourneyTest::editorFly() {
    // From the far corner back to the first room, then forward again, seeing the room along its length: straight
    // down, then raised to look ahead and down.
    lookStraight(true);
    for (int i = 0; i < 2; ++i) window->drag(kLookX, kLookLow, kLookX, kLookHigh);
    Picture before = look();
    window->hold("s", 2.5);
    expectChanged("the view while flying back", before, kView, 0.2);
    before = look();
    window->hold("w", 0.6);
    expectChanged("the view while flying forward", before, kView, 0.2);
    // The fly buttons, held as a person holds them, lift and lower the body.
    before = look();
    window->press(kFlyUp.x, kFlyUp.y, 0.5);
    expectChanged("the view while flying up", before, kView, 0.1);
    before = look();
    window->press(kFlyDown.x, kFlyDown.y, 1.0);
    expectChanged("the view while flying down", before, kView, 0.1);
    expectShown("the editor after flying", {kPaletteShown});
}

}  // namespace journey
