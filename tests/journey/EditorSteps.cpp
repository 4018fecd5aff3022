// The editor: the journey's map (tests/journey/fixtures/journey-map.md) built through the editor's interface as a
// person builds it, saved and checked.
//
// Every place is reached exactly: the editor opens at the centre of the first room looking level along +z; a walk
// into the walls ends in a corner, which the body's radius keeps 0.35 from both walls; and the view is turned by
// drags of a known length, each degree a known count of pixels, to aim from there at a known point of a face. An
// aim need only fall within a quarter unit of the point, which the placement grid rounds to.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/json/Record.h"
#include "level/map/MapRecord.h"
#include "tests/journey/JourneyTest.h"

namespace journey {

namespace {

// The editor's controls, in window pixels.
struct Point {
    int x, y;
};
constexpr Point kSectorProp{54, 64}, kWhiteWallProp{342, 64}, kStartDoorProp{438, 64}, kExitDoorProp{1110, 64},
    kButtonProp{150, 91}, kDropperProp{246, 119};
constexpr Point kPlace{640, 682}, kCancel{1212, 26}, kSave{324, 26}, kSettings{640, 640};
constexpr Point kNeverStep{640, 310}, kAddLink{580, 350}, kCloseLinks{700, 350}, kConfirmLink{520, 560};
constexpr Point kFlyUp{1215, 545}, kFlyDown{1215, 655};
// Where the drags on the look pad run, clear of every button and panel: a row for turns to the side, a column for
// turns up and down.
constexpr int kAcrossY = 400, kAcrossLeft = 140, kAcrossRight = 1140;
constexpr int kLookX = 900, kLookLow = 650, kLookHigh = 200;
// The look pad turns the view 15 / 60 degrees a pixel of the game's screen times the sensitivity (0.5 by default),
// and the screen is drawn at two thirds of the window: 853 x 480 of its 1280 x 720.
constexpr double kPadDegrees = 0.125;
constexpr double kPixelsPerDegreeAcross = 1280.0 / 853.0 / kPadDegrees,
                 kPixelsPerDegreeUp = 720.0 / 480.0 / kPadDegrees;
// The eye of the editor's body stands this high above its centre.
constexpr float kEyeHeight = 0.6f;
// Where the body stands in the corners at the far end of the room (the third sector's, at z = 10).
constexpr float kCornerX = 1.65f, kFarZ = 9.65f;

constexpr Probe kPaletteShown{12, 56, kEditorButton, kSeeThrough};
constexpr Probe kPlaceShown{600, 670, kEditorButton, kSeeThrough}, kCancelShown{1160, 16, kEditorButton, kSeeThrough};
constexpr Band kLinkPanel{480, 250, 800, 370}, kConfirmBand{470, 545, 690, 575}, kLinkRow{490, 415, 790, 445};
constexpr Colour kExitDoor{183, 104, 18};
constexpr Colour kHighlight{255, 255, 255};

// A ghost that may be placed is tinted green over whatever it stands on.
bool greenAt(const Picture& picture, int x, int y) {
    Colour c = picture.at(x, y);
    return c[1] > c[0] + 40 && c[1] > c[2] + 40;
}

// Whether a tenth of the band is that green: an aimed settings handle's sparks.
bool greenIn(const Picture& picture, Band band) {
    int green = 0, all = 0;
    for (int y = band.y0; y < band.y1; y += 4)
        for (int x = band.x0; x < band.x1; x += 4, ++all) green += greenAt(picture, x, y);
    return green * 10 > all;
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

// The journey's designed map, as the editor stores it.
level::SaveDataJSON designedMap() {
    std::ifstream in(CELLGATE_SOURCE_DIR "/tests/journey/fixtures/journey-map.json");
    std::ostringstream record;
    record << in.rdbuf();
    auto map = engine::json::read<level::SaveDataJSON>(record.str());
    return map ? map.value() : level::SaveDataJSON{};
}

// Each face of the prop, as its sector's number and its record: where in its sector's list a face stands changes
// as later faces are replaced.
std::multiset<std::string> facesOf(const level::SaveDataJSON& map, const std::string& prop) {
    std::multiset<std::string> found;
    for (std::size_t sector = 0; sector < map.SaveDataWall.size(); ++sector)
        for (const level::SaveDataObject& face : map.SaveDataWall[sector].W)
            if (&face != &map.SaveDataWall[sector].W.front() && !face.D.empty() && face.D[0] == prop) {
                std::string text = std::to_string(sector);
                for (const std::string& field : face.D) text += " " + field;
                found.insert(text);
            }
    return found;
}

}  // namespace

void JourneyTest::turnEditorView(double yaw, double pitch) {
    // Whole pixels, in drags no longer than the row or the column: each drag waits for the game to take its press
    // and its release, so the game takes every pixel of it.
    const auto drags = [&](int total, bool across) {
        const int span = across ? kAcrossRight - kAcrossLeft : kLookLow - kLookHigh;
        for (int done = 0; done != total;) {
            const int now = std::clamp(total - done, -span, span);
            if (across) {
                const int from = now > 0 ? kAcrossLeft : kAcrossRight;
                window->drag(from, kAcrossY, from + now, kAcrossY);
            } else {
                const int from = now > 0 ? kLookHigh : kLookLow;
                window->drag(kLookX, from, kLookX, from + now);
            }
            done += now;
        }
    };
    drags(static_cast<int>(std::lround(yaw * kPixelsPerDegreeAcross)), true);
    drags(static_cast<int>(std::lround(pitch * kPixelsPerDegreeUp)), false);
    editorYaw += yaw;
    editorPitch = std::clamp(editorPitch + pitch, -90.0, 90.0);
}

void JourneyTest::aimEditorView(engine::Vector3 eye, engine::Vector3 at, Rest rest) {
    const engine::Vector3 to = at - eye;
    constexpr double kDegrees = 180.0 / 3.14159265358979;
    const double yaw = std::atan2(to.x, to.z) * kDegrees;
    const double pitch = std::atan2(-to.y, std::hypot(to.x, to.z)) * kDegrees;
    turnEditorView(std::remainder(yaw - editorYaw, 360.0), pitch - editorPitch);
    if (rest == Rest::Wait) settle();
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

void JourneyTest::placeFace(int x, int y, const std::string& what) {
    window->click(x, y);
    // The top right corner: the wires and ghosts seen from the end of the room may lie behind the place button.
    expectShown("the placement buttons for " + what, {kCancelShown});
    window->click(kPlace.x, kPlace.y);
    window->click(kCancel.x, kCancel.y);
    expectShown("the palette once " + what + " is placed", {kPaletteShown});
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
    expectShown("the placement buttons", {kPlaceShown, kCancelShown});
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
    // Turned about, the start door takes the first room's back wall.
    aimEditorView({0, kEyeHeight, 0}, {0, kEyeHeight, -2});
    placeFace(kStartDoorProp.x, kStartDoorProp.y, "the start door");

    level::SaveDataJSON map = saveMap();
    EXPECT_EQ(map.SaveDataWall.size(), 3u) << step << ": three sectors" << engine::json::write(map);
    EXPECT_EQ(facesOf(map, "20"), facesOf(designedMap(), "20")) << step << ": the exit door's face";
    EXPECT_EQ(facesOf(map, "4"), facesOf(designedMap(), "4")) << step << ": the start door's face";
}

void JourneyTest::editorWalls() {
    // Facing back along -z from the first room: back along the room to the middle of its far end wall, whence the
    // third sector's right wall and then its left one turn white. They go before the objects near them: a face's
    // ghost is blocked by whatever stands in front of the face.
    window->hold("s", 2.5);
    aimEditorView({0, kEyeHeight, kFarZ}, {2, kEyeHeight, 8});
    placeFace(kWhiteWallProp.x, kWhiteWallProp.y, "the right white wall");
    aimEditorView({0, kEyeHeight, kFarZ}, {-2, kEyeHeight, 8});
    placeFace(kWhiteWallProp.x, kWhiteWallProp.y, "the left white wall");

    level::SaveDataJSON map = saveMap();
    EXPECT_EQ(facesOf(map, "3"), facesOf(designedMap(), "3")) << step << ": the white walls' faces";
}

void JourneyTest::editorObjects() {
    // Into the far left corner (the right of a body facing -z), to the ceiling above where the cube is to lie.
    aimEditorView({0, kEyeHeight, kFarZ}, {0, kEyeHeight, kFarZ - 2});
    window->hold("d", 1.0);
    window->hold("s", 0.3);
    aimEditorView({-kCornerX, kEyeHeight, kFarZ}, {-1, 2, 8});
    placeProp(kDropperProp.x, kDropperProp.y, "the cube dropper");
    window->click(kCancel.x, kCancel.y);
    expectShown("the palette again", {kPaletteShown});
    // Along the end wall into the right corner, to the floor below where the cube comes out of the red portal.
    aimEditorView({-kCornerX, kEyeHeight, kFarZ}, {-kCornerX, kEyeHeight, kFarZ - 2});
    window->hold("a", 1.5);
    window->hold("s", 0.3);
    aimEditorView({kCornerX, kEyeHeight, kFarZ}, {1.5f, -2, 7.5f});
    placeProp(kButtonProp.x, kButtonProp.y, "the button");
    window->click(kCancel.x, kCancel.y);
    // Its settings handle floats half a unit above it; the handle's sparks never rest, but the settings button
    // shows once the view is on it.
    aimEditorView({kCornerX, kEyeHeight, kFarZ}, {1.5f, -1.5f, 7.5f}, Rest::Moving);
}

void JourneyTest::editorLink() {
    // The view is on the button's settings handle: its sparks turn green, and the settings button takes the
    // palette's place (half transparent over the sparks).
    ASSERT_TRUE(waitFor([](const Picture& p) { return greenIn(p, kCentre); }, 15.0))
        << step << ": the button's settings handle is not lit as aimed at";
    // The link panel's buttons are half transparent over the lit handle: each is seen as its band changing.
    Picture before = look();
    window->click(kSettings.x, kSettings.y);
    expectChanged("the link panel", before, kLinkPanel, 0.2);
    window->click(kNeverStep.x, kNeverStep.y);
    before = look();
    window->click(kAddLink.x, kAddLink.y);
    expectChanged("the link's confirm button", before, kConfirmBand, 0.2);
    // Turned to the end wall right behind: the exit door lights up as the link's target.
    aimEditorView({kCornerX, kEyeHeight, kFarZ}, {kCornerX, kEyeHeight, 10});
    ASSERT_TRUE(waitFor([](const Picture& p) { return p.shows(640, 360, kHighlight, 4); }, 10.0))
        << step << ": the exit door is not highlighted as the link's target";
    before = look();
    window->click(kConfirmLink.x, kConfirmLink.y);
    expectChanged("the new link's row", before, kLinkRow, 0.2);
    window->click(kCloseLinks.x, kCloseLinks.y);

    level::SaveDataJSON map = saveMap();
    std::vector<ButtonLinks> buttons = buttonLinks(map);
    ASSERT_EQ(buttons.size(), 1u) << step << ": one button in the stored map";
    EXPECT_EQ(buttons[0].timeOut, "∞");
    EXPECT_EQ(buttons[0].targets, std::vector<std::string>{exitDoorId(map)}) << step << ": the button drives the door";
    EXPECT_EQ(objectsOf(map), objectsOf(designedMap())) << step << ": the objects are not where they were placed";
    EXPECT_TRUE(map == designedMap()) << step << ": the map built differs from the designed one:\n"
                                      << engine::json::write(map) << "\n"
                                      << engine::json::write(designedMap());
}

void JourneyTest::editorFly() {
    // From the far corner back to the first room, then forward again, seeing the room along its length while
    // looking ahead and down.
    // (The wire's dots run along the floor, so the view is never still.)
    aimEditorView({kCornerX, kEyeHeight, kFarZ}, {kCornerX, -2, kFarZ + 1}, Rest::Moving);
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
