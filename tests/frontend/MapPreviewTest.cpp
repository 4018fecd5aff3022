// The map preview: what it builds of a map record and where, how it frames and turns the model, and how it stops
// on damaged records from other players.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/json/Record.h"
#include "level/input/ToushPad.h"
#include "level/map/MapRecord.h"
#include "level/mechanisms/ObjDataSave.h"

namespace menutest {
namespace {

using Record = std::vector<std::string>;

// Fields are moved in as text, the way a map record holds them, so a test can pass a short record
// or one that is no number.
level::SaveDataObject record(Record fields) { return {std::move(fields)}; }

// A sector at a position with faces: each face is {prop id, offset x, y, z, turns x, y, z, D7}.
level::SaveDataWalls sector(int x, int y, int z, std::vector<Record> faces = {}) {
    // W[0] is the sector itself, with prop id 0, its position and no turns; the faces follow from
    // W[1] on. The sector has seven fields and so no D7, which a face carries as an eighth.
    level::SaveDataWalls walls;
    walls.W.push_back(record({"0", std::to_string(x), std::to_string(y), std::to_string(z), "0", "0", "0"}));
    for (auto& face : faces) walls.W.push_back(record(std::move(face)));
    return walls;
}

// LoadPreview takes serialised text, so each map built here goes through the JSON writer and the
// preview's own parsing.
std::string text(const level::SaveDataJSON& map) { return engine::json::write(map); }

// Each test gets a fresh preview and drives it through the harness clock. The tests read the model
// as the children of contener, and sectors hold their faces one level further down.
class Preview : public MenuFixture {
protected:
    frontend::MapPreview* preview = nullptr;

    void SetUp() override { preview = &buildPreview(); }

    // Runs the build to its end: one piece per 0.02 s.
    void build(const level::SaveDataJSON& map, float seconds = 1.0f) {
        // The default of one second is 50 steps, enough for 50 pieces; a larger map needs a longer
        // time or its last pieces are missing when the checks run.
        preview->LoadPreview(text(map));
        h.runFor(seconds, 0.02f);
    }
    // Lists direct children only, in child order. Faces hang below their sector and do not show up
    // here, so expected lists name sectors and objects in the order they were built.
    std::vector<std::string> builtNames() {
        std::vector<std::string> names;
        for (engine::Transform* child : preview->contener->children()) names.push_back(child->gameObject().name());
        return names;
    }
    engine::GameObject* built(const std::string& name) {
        engine::Transform* found = preview->contener->find(name);
        return found ? &found->gameObject() : nullptr;
    }
};

TEST_F(Preview, TwoSectorsAreFramedOnTheirMidpoint) {
    level::SaveDataJSON map;
    map.SaveDataWall = {sector(0, 0, 0), sector(10, 0, 0)};
    build(map, 0.1f);
    EXPECT_EQ(preview->PointCamera->position(), engine::Vector3(5, 0, 0));
    h.runFor(4.0f, 0.02f);
    engine::Vector3 camera = preview->cam->localPosition();
    EXPECT_NEAR(camera.x, 10.0f / -2.22f, 1e-3f);
    EXPECT_NEAR(camera.x, -4.50f, 5e-3f);
    EXPECT_NEAR(camera.y, 0.0f, 1e-6f);
    EXPECT_NEAR(camera.z, -10.0f, 1e-3f);
    EXPECT_TRUE(preview->generation);
}

TEST_F(Preview, TheCameraClosesATenthOfTheWayEachPhysicsStep) {
    level::SaveDataJSON map;
    map.SaveDataWall = {sector(0, 0, 0), sector(0, 0, 20)};
    // Three steps are enough to build both sectors, so the target depth of -20 is settled before
    // the single measured step; a sector arriving later would move the target.
    build(map, 0.06f);
    engine::Vector3 before = preview->cam->localPosition();
    h.step(0.02f);
    engine::Vector3 after = preview->cam->localPosition();
    EXPECT_NEAR(after.z, before.z + (-20.0f - before.z) * 0.1f, 1e-4f);
}

// A face at offset (1, 0, 0) in the sector at (4, 0, 8) lands at (3, 0, 8), and the door's y
// offset of -2 raises it to 2. Turns count quarter circles, so 1 means 90 degrees. The door's D7
// of 3 is its index in MehAktiv, which grows to four entries and leaves 0 to 2 empty.
TEST_F(Preview, SectorsTakeTheFirstPropAndFacesSitAtTheOriginMinusTheirOffset) {
    level::SaveDataJSON map;
    // Face 1 (_wallBlack1) with D7 "0", a hidden face that the preview still shows; face 22 (Door) a mechanism.
    map.SaveDataWall = {
        sector(4, 0, 8, {{"1", "1", "0", "0", "0", "1", "0", "0"}, {"22", "0", "-2", "0", "1", "0", "0", "3"}})};
    build(map);
    engine::GameObject* sectorObject = built("_Sector");
    ASSERT_TRUE(sectorObject);
    EXPECT_EQ(sectorObject->transform().position(), engine::Vector3(4, 0, 8));
    ASSERT_EQ(sectorObject->transform().childCount(), 2u);
    engine::Transform& wall = *sectorObject->transform().getChild(0);
    EXPECT_EQ(wall.gameObject().name(), "_wallBlack1");
    EXPECT_EQ(wall.position(), engine::Vector3(3, 0, 8));
    EXPECT_NEAR(wall.eulerAngles().y, 90.0f, 1e-3f);
    engine::Transform& door = *sectorObject->transform().getChild(1);
    EXPECT_EQ(door.gameObject().name(), "Door");
    EXPECT_EQ(door.position(), engine::Vector3(4, 2, 8));
    ASSERT_EQ(preview->MehAktiv.size(), 4u);
    EXPECT_EQ(preview->MehAktiv[3].get(), &door.gameObject());
    EXPECT_FALSE(preview->MehAktiv[0]);
}

TEST_F(Preview, ASectorRecordWithFirstFieldZeroBuildsTheFirstPropWhateverItsOtherFields) {
    level::SaveDataJSON map;
    level::SaveDataWalls walls;
    walls.W.push_back(record({"0", "2", "3", "4"}));
    map.SaveDataWall = {walls};
    build(map);
    EXPECT_EQ(builtNames(), std::vector<std::string>{"_Sector"});
}

// Objects stand at their recorded position as it is, unlike faces, whose offset is subtracted.
// Field 7 is the mechanism id, field 8 the links and field 9 the text kept in TimeDeaktiv.
TEST_F(Preview, ObjectsAreBuiltByKindAndGatesAreLeftOut) {
    level::SaveDataJSON map;
    const char* links =
        R"({"B":[{"ID":4,"Outp":1,"F_P":["0","0","0"],"F_N":{"x":0,"y":1,"z":0},"X":[],"Y":[],"Z":[],"L_R":[],"L_R_C":[]}]})";
    map.SaveDataObject = {
        record({"66", "1.5", "0", "2.25", "0", "2", "0", "4"}),              // Lamp, a mechanism
        record({"30", "-1", "0.5", "0", "0", "0", "0", "9", links, "2.5"}),  // Button1
        record({"50", "0", "0", "0", "0", "0", "0", "5", "{\"B\":[]}"}),     // AND, a gate
        record({"82", "0", "3", "0", "0", "0", "0"}),                        // Cube, a plain object
        record({}),                                                          // no fields: skipped
    };
    build(map);
    EXPECT_EQ(builtNames(), (std::vector<std::string>{"Lamp", "Button1", "Cube"}));
    engine::GameObject* lamp = built("Lamp");
    EXPECT_EQ(lamp->transform().position(), engine::Vector3(1.5f, 0, 2.25f));
    EXPECT_NEAR(lamp->transform().eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(lamp->getComponent<level::ObjDataSave>()->ID_Mexanizm, 4);
    // The lamp's id 4 alone sets the length of five. The button's id 9 reaches its ObjDataSave but
    // does not lengthen the list, and the gate's 5 does not either.
    ASSERT_EQ(preview->MehAktiv.size(), 5u);
    EXPECT_EQ(preview->MehAktiv[4].get(), lamp);

    auto* button = built("Button1")->getComponent<level::ObjDataSave>();
    EXPECT_EQ(button->ID_Mexanizm, 9);
    EXPECT_EQ(button->TimeDeaktiv, "2.5");
    ASSERT_EQ(button->A.B.size(), 1u);
    EXPECT_EQ(button->A.B[0].ID, 4);
    EXPECT_TRUE(button->spawnObj.empty());  // links are not drawn
}

TEST_F(Preview, MechanismIdsBeyondAnyMapAreSkippedWithoutGrowingTheList) {
    struct Case {
        const char* id;
    };
    for (const char* id : {"2000000000", "-5", "10000"}) {
        SCOPED_TRACE(id);
        // Each round starts from an empty model and an empty list: the step lets the cancelled
        // objects go, and the clear makes the final size count this round only.
        preview->CenselPreview();
        h.step();
        preview->MehAktiv.clear();
        level::SaveDataJSON map;
        map.SaveDataWall = {
            sector(0, 0, 0, {{"22", "0", "0", "0", "0", "0", "0", id}, {"2", "0", "0", "1", "0", "0", "0", "0"}})};
        map.SaveDataObject = {record({"66", "0", "0", "0", "0", "0", "0", id}),
                              record({"82", "1", "1", "1", "0", "0", "0"}),
                              record({"66", "0", "0", "0", "0", "0", "0", "2"})};
        // Only the pieces with the bad id drop out. The sector keeps its other face, the cube is
        // built, and the lamp with id 2 makes the list three long, which shows that the build went
        // on after each skip.
        build(map);
        EXPECT_EQ(builtNames(), (std::vector<std::string>{"_Sector", "Cube", "Lamp"}));
        EXPECT_EQ(built("_Sector")->transform().childCount(), 1u);
        EXPECT_EQ(preview->MehAktiv.size(), 3u);
    }
}

// The second sector exists before its face fails on "lots", so it stays in the model without that
// face. The third sector and the cube come later and are never built, in contrast to an id out of
// range, which costs one piece.
TEST_F(Preview, ATextThatIsNoNumberEndsTheBuildAndKeepsWhatWasBuilt) {
    level::SaveDataJSON map;
    map.SaveDataWall = {sector(0, 0, 0), sector(5, 0, 0, {{"22", "0", "0", "0", "0", "0", "0", "lots"}}),
                        sector(9, 0, 0)};
    map.SaveDataObject = {record({"82", "0", "0", "0", "0", "0", "0"})};
    build(map);
    EXPECT_EQ(builtNames(), (std::vector<std::string>{"_Sector", "_Sector"}));
    EXPECT_EQ(preview->MehAktiv.size(), 0u);
}

TEST_F(Preview, OnePieceIsBuiltEveryFiftiethOfASecond) {
    level::SaveDataJSON map;
    for (int i = 0; i < 5; ++i) map.SaveDataWall.push_back(sector(i * 8, 0, 0));
    preview->LoadPreview(text(map));
    std::vector<std::size_t> counts;
    for (int i = 0; i < 6; ++i) {
        h.step(0.02f);
        counts.push_back(preview->contener->childCount());
    }
    // The sixth step adds nothing, as the five sectors are used up.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 5, 5}));
}

TEST_F(Preview, CancellingMidBuildStopsAtOnceAndEmptiesTheModel) {
    level::SaveDataJSON map;
    for (int i = 0; i < 20; ++i) map.SaveDataWall.push_back(sector(i * 8, 0, 0));
    preview->LoadPreview(text(map));
    h.runFor(0.1f, 0.02f);
    ASSERT_GT(preview->contener->childCount(), 0u);
    preview->CenselPreview();
    h.step(0.02f);
    EXPECT_EQ(preview->contener->childCount(), 0u);
    // Another 25 steps would have been time enough for the sectors still waiting out of the 20, so
    // a count of zero shows that the build itself has stopped and not just been cleared once.
    h.runFor(0.5f, 0.02f);
    EXPECT_EQ(preview->contener->childCount(), 0u);
    EXPECT_FALSE(preview->generation);
    EXPECT_EQ(preview->PointCamera->position(), engine::Vector3(1000, 1000, 1000));
    EXPECT_EQ(preview->cam->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(preview->maxPos, engine::Vector3(-1000, -1000, -1000));
    EXPECT_NEAR(preview->PointCamera->eulerAngles().x, 20.0f, 1e-3f);
}

// With no cancel in between, the first sector at x 0 still counts. The pivot therefore goes to 10,
// midway to the new sector at 20, and not to 20 itself.
TEST_F(Preview, ASecondPreviewBuildsOnTopWithinTheBoundsAsTheyStand) {
    level::SaveDataJSON first;
    first.SaveDataWall = {sector(0, 0, 0)};
    build(first);
    level::SaveDataJSON second;
    second.SaveDataWall = {sector(20, 0, 0)};
    build(second);
    EXPECT_EQ(builtNames().size(), 2u);
    EXPECT_EQ(preview->PointCamera->position(), engine::Vector3(10, 0, 0));
}

TEST_F(Preview, TheLookPadsTurnThePivotWhileAPreviewIsShown) {
    engine::GameObject& padObject = h.createObject("Pad");
    auto& pad = padObject.addComponent<level::ToushPad>();
    auto& other = h.createObject("OtherPad").addComponent<level::ToushPad>();
    // Held still, so the pads' own smoothing leaves their input as set.
    pad.setEnabled(false);
    other.setEnabled(false);
    preview->ToushPads = {&pad, &other};
    pad.InputTouch = {30, 4};
    other.InputTouch = {-10, 0};
    level::SaveDataJSON map;
    map.SaveDataWall = {sector(0, 0, 0)};
    build(map, 0.1f);
    float before = preview->PointCamera->localEulerAngles().y;
    for (int i = 0; i < 5; ++i) h.step(0.02f);
    // The x inputs of both pads add up: 30 - 10 = 20 degrees per second, so five steps of 0.02 s
    // turn the pivot by 2 degrees.
    EXPECT_NEAR(preview->PointCamera->localEulerAngles().y - before, 5 * 20 * 0.02f, 1e-3f);

    preview->CenselPreview();
    float parked = preview->PointCamera->localEulerAngles().y;
    h.runFor(0.2f, 0.02f);
    EXPECT_EQ(preview->PointCamera->localEulerAngles().y, parked);
}

// A sector and its six faces count as one piece, so 1200 steps suffice for 8400 objects; the extra
// 0.1 s is slack.
TEST_F(Preview, APublishedSizeMapBuildsCompletely) {
    // About 340 KB of record text: 1200 sectors of six faces each.
    level::SaveDataJSON map;
    for (int i = 0; i < 1200; ++i) {
        std::vector<Record> faces;
        for (int f = 0; f < 6; ++f)
            faces.push_back(
                {"3", std::to_string(f % 2), std::to_string(f / 2), "0", std::to_string(f % 4), "0", "0", "1"});
        map.SaveDataWall.push_back(sector(i % 30 * 8, 0, i / 30 * 8, faces));
    }
    std::string record = text(map);
    ASSERT_GT(record.size(), 300000u);
    preview->LoadPreview(record);
    h.runFor(1200 * 0.02f + 0.1f, 0.02f);
    EXPECT_EQ(preview->contener->childCount(), 1200u);
    EXPECT_EQ(preview->contener->getChild(1199)->childCount(), 6u);
    // Columns reach x 29 * 8 = 232 and rows z 39 * 8 = 312, whose midpoints are 116 and 156. Faces
    // hang as low as y -2, yet the centre stays at y 0, so only sector positions widen the bounds.
    EXPECT_EQ(preview->PointCamera->position(), engine::Vector3(116, 0, 156));
}

}  // namespace
}  // namespace menutest
