// The placement tool with the camera aimed directly: the ghost's pose on faces and in the air, placing, start and
// exit uniqueness, mechanism ids, the two-press trigger and the delayed link pruning.

#include <cmath>

#include <gtest/gtest.h>

#include "PlacementScene.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"

namespace placementtest {
namespace {

using engine::Vector3;

// Looking straight down from inside the room at the origin, whose floor lies at y = -2.
constexpr Vector3 kDown{90, 0, 0};

// The rule is easiest to follow in doubled values: 1.25 becomes 2.5, goes to the even 2 and gives
// 1.0, while 1.75 becomes 3.5, goes to 4 and gives 2.0. The z of 0.3 is no tie and goes to 0.5.
TEST(Placement, AFloorPointSnapsToTheHalfUnitGridHalvesToEven) {
    struct Case {
        float x;
        float snapped;
    };
    for (Case c : {Case{1.25f, 1.0f}, Case{1.75f, 2.0f}, Case{-1.25f, -1.0f}, Case{0.75f, 1.0f}}) {
        SCOPED_TRACE(c.x);
        PlacementScene s;
        s.room();
        s.choose("Button1");
        s.aim({c.x, 0, 0.3f}, kDown);
        EXPECT_TRUE(near({c.snapped, -2, 0.5f}, s.ghostPosition()));
        EXPECT_TRUE(near(Vector3(0, -1, 0), s.tool->target->transform().forward())) << "turned like the floor";
        // The pose is right after the aim, but whether the ghost fits is read after one more step
        // at that pose. The other tests keep the same order: aim, step, then place.
        s.physicsStep();
        // A button of one unit at x = 2 would stand in the side wall.
        const bool fits = std::fabs(c.snapped) < 2;
        // vspomogatel says whether the ghost has room where it stands, and bild places nothing
        // while it is false. At x = 2 the press must therefore leave the scene without a button.
        EXPECT_EQ(s.tool->target->vspomogatel, fits);
        s.tool->bild();
        ASSERT_EQ(s.named("Button1").size(), fits ? 1u : 0u);
        if (fits) {
            EXPECT_TRUE(near({c.snapped, -2, 0.5f}, s.named("Button1")[0]->transform().position()));
        }
    }
}

// No room is built, so there is no face to aim at and the pose comes from the camera alone: five
// units ahead along its view. The 90 degrees about X are the tool's starting fly angle, which
// GhostTest checks as ugolFlyX.
TEST(Placement, FlyPlacementPutsTheGhostInFrontOfTheCamera) {
    PlacementScene s;
    s.choose("AND");
    s.tool->flyBuildingAktiv();
    s.aim({0, 0, 0});
    EXPECT_TRUE(near({0, 0, 5}, s.ghostPosition()));
    const engine::Quaternion expected = engine::Quaternion::euler({90, 0, 0});
    EXPECT_TRUE(near(expected * Vector3::forward(), s.tool->target->transform().forward()));
    EXPECT_TRUE(near(expected * Vector3::up(), s.tool->target->transform().up()));
    s.physicsStep();
    s.tool->bild();
    ASSERT_EQ(s.named("AND").size(), 1u);
    EXPECT_TRUE(near({0, 0, 5}, s.named("AND")[0]->transform().position()));
}

// Two ways to have no usable face: a wall in front of a prop that takes floors, and a camera high
// above the room looking up at nothing. Both must park the ghost and block placing.
TEST(Placement, AGhostWithNoFaceItMayTakeParksAtTheOriginAndPlacesNothing) {
    struct Case {
        const char* what;
        Vector3 camera;
        Vector3 euler;
    };
    for (Case c :
         {Case{"floor prop at a wall", {0, 0, 0}, {0, 0, 0}}, Case{"nothing aimed at", {0, 50, 0}, {270, 0, 0}}}) {
        SCOPED_TRACE(c.what);
        PlacementScene s;
        s.room();
        s.choose("Button1");
        // The ghost is first brought onto the floor. Without this a ghost that had not moved since
        // it was created would pass the check for the origin.
        s.aim({0.3f, 0.2f, 0.1f}, kDown);
        ASSERT_FALSE(near({}, s.ghostPosition())) << "the floor takes the ghost first";
        s.aim(c.camera, c.euler);
        s.physicsStep();
        EXPECT_TRUE(near({}, s.ghostPosition()));
        EXPECT_FALSE(s.tool->target->vspomogatel);
        s.tool->bild();
        EXPECT_TRUE(s.named("Button1").empty());
    }
}

// The angle adds up without wrapping: five left turns of 90 give 450, which is the same pose as
// 90, and one right turn gives 360. A turn without a ghost must not be saved up for the next one.
TEST(Placement, FiveRollsGiveFourHundredFiftyAndThePoseOfOneQuarterTurn) {
    PlacementScene s;
    s.room();
    s.tool->TargetRotationleft();
    EXPECT_EQ(s.tool->ugol, 0) << "no ghost, no turn";
    s.choose("Button1");
    s.aim({0.3f, 0, 0.3f}, kDown);
    for (int i = 0; i < 5; ++i) s.tool->TargetRotationleft();
    EXPECT_EQ(s.tool->ugol, 450);
    s.physicsStep();
    const engine::Transform& ghost = s.tool->target->transform();
    const engine::Quaternion quarter = engine::Quaternion::euler({90, 0, 90});
    EXPECT_TRUE(near(quarter * Vector3::forward(), ghost.forward()));
    EXPECT_TRUE(near(quarter * Vector3::up(), ghost.up()));
    s.tool->TargetRotationrighet();
    EXPECT_EQ(s.tool->ugol, 360);
}

// A room reaches two units from its centre to each wall, so one that shares the wall at z = 2 has
// its centre at 2 + 2 = 4.
TEST(Placement, ASectorPlacedOnAFaceLiesBackToBackWithIt) {
    PlacementScene s;
    s.room();
    s.choose("_Sector");
    s.aim({0, 0, 0}, {0, 0, 0});
    s.physicsStep();
    ASSERT_TRUE(s.tool->target->vspomogatel);
    s.tool->bild();
    std::vector<engine::GameObject*> sectors = s.named("_Sector");
    ASSERT_EQ(sectors.size(), 2u);
    EXPECT_TRUE(near({0, 0, 4}, sectors[1]->transform().position()));
    EXPECT_TRUE(s.tool->target) << "the sector ghost stays for the next room";
}

// Where each start and exit lands: a free object on the floor, a door on the wall +Z.
struct Slot {
    const char* object;
    const char* door;
    // A pointer to member lets one test body check either reference of the saver: gmStart for the
    // start objects, gmExit for the exit ones.
    engine::Ref<engine::GameObject> level::MapBuildSave::*field;
};
constexpr Slot kSlots[] = {{"StartPoint", "_DoorStart", &level::MapBuildSave::gmStart},
                           {"FinishTrigger", "_DoorExit", &level::MapBuildSave::gmExit}};

// Leaves the ghost out after placing, unlike placeDoor. The last step lets a frame pass before the
// caller counts objects.
void placeObject(PlacementScene& s, const char* name, Vector3 where) {
    s.choose(name);
    s.aim(where, kDown);
    s.physicsStep();
    s.tool->bild();
    s.physicsStep();
}

// From x = 0.5 the view along +Z meets the wall whose centre is (0, 0, 2), the position the test
// later hands to faceAt.
void placeDoor(PlacementScene& s, const char* name) {
    s.choose(name);
    s.aim({0.5f, 0, 0}, {0, 0, 0});
    s.physicsStep();
    s.tool->bild();
    s.tool->DestroyPreview();
    s.physicsStep();
}

// Walks through the ways a start or exit can move: object to object, object to door, door onto
// itself, and door back to object. After each move there must be a single one in the scene; while
// a door holds the place, the saver's reference must point at that very face.
TEST(Placement, AMapKeepsOneStartAndOneExit) {
    for (const Slot& slot : kSlots) {
        SCOPED_TRACE(slot.object);
        PlacementScene s;
        engine::GameObject& room = s.room();
        placeObject(s, slot.object, {0.5f, 0, 0.5f});
        placeObject(s, slot.object, {-1, 0, -1});
        ASSERT_EQ(s.named(slot.object).size(), 1u) << "a second one takes the place of the first";
        EXPECT_EQ((s.saver->*slot.field).get(), s.named(slot.object)[0]);

        placeDoor(s, slot.door);
        EXPECT_TRUE(s.named(slot.object).empty()) << "the door replaces the object";
        engine::GameObject* door = s.faceAt(room, {0, 0, 2});
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->name(), slot.door);
        EXPECT_EQ((s.saver->*slot.field).get(), door);

        placeDoor(s, slot.door);
        engine::GameObject* again = s.faceAt(room, {0, 0, 2});
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->name(), slot.door) << "placed again on its own face it stays a door";
        EXPECT_EQ(s.named(slot.door).size(), 1u);
        // A room has six faces. A seventh child would mean that the old face was left behind under
        // the new one, and five that the cell was left open.
        EXPECT_EQ(room.transform().childCount(), 6u) << "one face in the cell";

        placeObject(s, slot.object, {0.5f, 0, 0.5f});
        engine::GameObject* wall = s.faceAt(room, {0, 0, 2});
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->name(), "_wallBlack1") << "the door becomes a plain wall";
        // The new wall must take over the cell completely: no turn of its own relative to the
        // room, and the same parent as the face it replaces.
        EXPECT_TRUE(near({0, 0, 0}, wall->transform().localEulerAngles()));
        EXPECT_EQ(wall->transform().parent(), &room.transform());
        EXPECT_TRUE(s.named(slot.door).empty());
        EXPECT_EQ(room.transform().childCount(), 6u);
    }
}

TEST(Placement, MechanismIdsFollowTheListAndAreNeverGivenTwice) {
    PlacementScene s;
    s.room();
    // Three ids are taken already: entries 0 and 1 are empty, 2 holds a mechanism.
    engine::GameObject& old = s.harness.createObject("old");
    auto& oldData = old.addComponent<level::ObjDataSave>();
    // Storing at index 2 stretches the list to three entries. The next id must come from that
    // length, 3, and not from the one mechanism that is really there.
    s.saver->MehAktiv.store(2, oldData);
    const auto n = static_cast<std::int32_t>(s.saver->MehAktiv.size());
    ASSERT_EQ(n, 3);
    auto idOf = [](engine::GameObject* object) { return object->getComponent<level::ObjDataSave>()->ID_Mexanizm; };

    s.choose("AND");
    s.aim({-1, 0, -1}, kDown);
    s.physicsStep();
    s.tool->bild();
    s.aim({1, 0, 1}, kDown);
    s.physicsStep();
    s.tool->bild();
    std::vector<engine::GameObject*> gates = s.named("AND");
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(idOf(gates[0]), n);
    EXPECT_EQ(idOf(gates[1]), n + 1);

    // Frees the spot as well as the object, but its id 3 must not come back, since a link that
    // still names it would then reach the wrong gate. The new gate gets 5 and the list grows to 6.
    // The survivor is listed first now, so the new gate is gates[1].
    s.harness.runtime().destroy(gates[0]);
    s.aim({-1, 0, -1}, kDown);
    s.physicsStep();
    s.tool->bild();
    gates = s.named("AND");
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(idOf(gates[1]), n + 2);
    EXPECT_EQ(s.saver->MehAktiv.size(), static_cast<std::size_t>(n + 3));

    s.choose("Button1");
    s.aim({1, 0, -1}, kDown);
    s.physicsStep();
    s.tool->bild();
    ASSERT_EQ(s.named("Button1").size(), 1u);
    // The button is a signal source and takes its id from SignalAktiv, which was empty, so it gets
    // 0. The mechanism list must stay at 6.
    EXPECT_EQ(idOf(s.named("Button1")[0]), 0) << "sources count in their own list";
    EXPECT_EQ(s.saver->SignalAktiv.size(), 1u);
    EXPECT_EQ(s.saver->MehAktiv.size(), static_cast<std::size_t>(n + 3));
}

// Measures two delays in steps of 0.02 s. One step is enough for the 0.01 s after a registration,
// while the 0.2 s after a deletion lies between step 9 and step 11.
TEST(Placement, LinksArePrunedAShortWhileAfterARegistrationOrADeletion) {
    struct Case {
        const char* what;
        float delay;
    };
    PlacementScene s;
    s.room();
    s.choose("AND");
    s.aim({1, 0, 1}, kDown);
    s.physicsStep();
    s.tool->bild();
    EXPECT_EQ(s.prunes, 0);
    s.physicsStep();
    EXPECT_EQ(s.prunes, 1) << "0.01 s after the gate took its id";
    s.tool->DestroyPreview();

    // Despite its name this call starts delete mode. The camera still looks at the gate, so after
    // a step the gate is the object marked for deletion.
    s.tool->DeletOFF();
    s.physicsStep();
    ASSERT_EQ(s.tool->destroi.get(), s.named("AND")[0]);
    s.tool->sectordistroi();
    // Nine steps are 0.18 s, just short of the delay, and the two further ones bring it to 0.22 s.
    s.physicsStep(9);
    EXPECT_EQ(s.prunes, 1) << "not before 0.2 s";
    s.physicsStep(2);
    EXPECT_EQ(s.prunes, 2);
}

// A linked face can go in two ways: another face is put on top of it, or the single exit moves
// elsewhere and its door turns into a wall. The links to it must be dropped in both.
TEST(Placement, ReplacingALinkedMechanismFaceDropsTheLinksToIt) {
    struct Case {
        const char* face;         // the linked mechanism face on the wall +Z
        const char* replacement;  // what replaces it
        bool onTheFace;           // placed on the face itself, or elsewhere (a start or exit moving)
    };
    for (Case c : {Case{"Door", "_wallWhite", true}, Case{"_DoorExit", "FinishTrigger", false}}) {
        SCOPED_TRACE(c.face);
        PlacementScene s;
        s.room();
        s.choose(c.face);
        s.aim({0.5f, 0, 0}, {0, 0, 0});
        s.physicsStep();
        s.tool->bild();
        s.tool->DestroyPreview();
        s.choose("Button1");
        s.aim({1, 0, -1}, kDown);
        s.physicsStep();
        s.tool->bild();
        s.tool->DestroyPreview();
        // Lets the pruning that follows the button's registration run out before the link exists,
        // so the link's later removal is due to the replacement.
        s.physicsStep(2);
        auto* face = s.named(c.face)[0]->getComponent<level::ObjDataSave>();
        auto* button = s.named("Button1")[0]->getComponent<level::ObjDataSave>();
        level::SaveDataLayer link;
        // The link names its target by id and holds no pointer to it, so it would outlive the face
        // if nothing pruned it.
        link.ID = face->ID_Mexanizm;
        button->A.B.push_back(link);
        // The link gets its entry in spawnObj as well, which keeps the two lists the same length.
        button->spawnObj.emplace_back();

        s.choose(c.replacement);
        // The replacement goes either to the same wall or to the floor at (-1, -1), well away from
        // the button at (1, -1).
        s.aim(c.onTheFace ? Vector3{0.5f, 0, 0} : Vector3{-1, 0, -1}, c.onTheFace ? Vector3{} : kDown);
        s.physicsStep();
        s.tool->bild();
        EXPECT_TRUE(s.named(c.face).empty());
        s.physicsStep();
        EXPECT_TRUE(button->A.B.empty()) << "the link to the replaced face is gone";
    }
}

// The first press fixes one corner and switches to sizing, the second places the volume. Nothing
// may appear in the scene between the two.
TEST(Placement, ATriggerTakesTwoPressesAndItsFarCornerFollowsTheView) {
    PlacementScene s;
    s.room();
    s.choose("Trigger");
    s.aim({0.3f, 0, 0.3f}, kDown);
    s.physicsStep();
    const Vector3 start = s.ghostPosition();
    ASSERT_TRUE(near({0.5f, -2, 0.5f}, start));
    s.tool->bild();
    ASSERT_TRUE(s.tool->TriggerScale);
    EXPECT_TRUE(s.named("Trigger").empty());

    // Sizing: the camera looks along +X from (-1.2, -1, 0.9); five units ahead is (3.8, -1, 0.9).
    s.aim({-1.2f, -1, 0.9f}, {0, 90, 0});
    s.physicsStep();
    EXPECT_TRUE(near(start, s.ghostPosition())) << "the ghost stays while its corner moves";
    // The point (3.8, -1, 0.9) snaps to (4, -1, 1). It lies beyond the room's wall at x = 2, so
    // sizing goes by distance from the camera and not by the face in view.
    const Vector3 corner{4, -1, 1};
    EXPECT_TRUE(near(corner, s.tool->TriggerScale->endPoint->position()));
    const editor::TriggerScalePreview& preview = *s.tool->TriggerScale;
    // The size is the distance between the corners plus one unit on each axis: from (0.5, -2, 0.5)
    // to (4, -1, 1) that is (3.5, 1, 0.5), giving (4.5, 2, 1.5). The centre is halfway, at (2.25,
    // -1.5, 0.75).
    EXPECT_TRUE(near({4.5f, 2, 1.5f}, preview.trigger->localScale()));
    EXPECT_TRUE(near((start + corner) / 2.0f, preview.trigger->position()));

    const int prunesBefore = s.prunes;
    // This press also ends the sizing and removes the ghost, so the preview reference above must
    // not be used after it.
    s.tool->bild();
    ASSERT_EQ(s.named("Trigger").size(), 1u);
    auto* placed = s.named("Trigger")[0]->getComponent<level::TriggerScale>();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(near(corner, placed->endPoint->position())) << "the placed volume takes the sized corner";
    EXPECT_TRUE(near((start + corner) / 2.0f, placed->trigger->position()));
    EXPECT_FALSE(s.tool->TriggerScale);
    EXPECT_FALSE(s.tool->target) << "the ghost goes after the trigger is placed";
    EXPECT_EQ(s.saver->SignalAktiv.size(), 1u);
    // Twenty steps are 0.4 s, longer than either of the pruning delays measured above.
    s.physicsStep(20);
    EXPECT_EQ(s.prunes, prunesBefore) << "no delayed event after the second press";
}

}  // namespace
}  // namespace placementtest
