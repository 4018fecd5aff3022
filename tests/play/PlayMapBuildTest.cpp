// The play loader: the build order and its events, what each record builds, the wired network running on the play
// clocks, the kill box, the timer and the finish of each game mode.

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "level/map/FaceRecord.h"
#include "play/logic/AND.h"
#include "play/settings/Settings.h"
#include "play/sources/LeverButton.h"

namespace playtest {
namespace {

using play::PlayMapBuild;
using play::Settings;

// Assembles maps from records in memory, saves them, lets the loader build them and inspects the
// result. The order matters: sector() and object() fill the map, storeForTestPlay() or storePack()
// saves it and sets how it is played, and play() then loads it. After that loader() gives the live
// loader, whose ObjDataSaves list finds a mechanism by its id. Finishing is checked through the
// scene asked for next, the stored slot and the hub's finish screen.
class PlayMapBuildTest : public LevelFixture {};

TEST_F(PlayMapBuildTest, BuildsEveryObjectBeforeItsEventsAndWiresTheNetwork) {
    sector({0, 0, 0}, {face("_wallWhite", {0, 2, 0})});
    // The number after the position is the mechanism's id, and links name their targets by it. The
    // lamp is 2, the gate 1 and the button 0, so the gate's link(2) refers to a record with a
    // higher id.
    object("Lamp", {1, 0, 0}, 2);
    object("AND", {2, 0, 0}, 1, {link(2)});
    object("Button1", {3, 0, 0}, 0, {link(1, 0), link(1, 1)}, "2");
    storeForTestPlay();

    std::vector<std::string> order;
    // The handlers are added before play() because both events are raised during the build. They
    // capture a local by reference and the events are static, so they are removed right after it.
    auto onFinish = PlayMapBuild::mapGenerationFinish.subscribe([&] {
        order.push_back("mapGenerationFinish");
        for (const char* name : {"Level/Lamp", "Level/AND", "Level/Button1"}) {
            engine::GameObject* built = h.find(name);
            // A failed ASSERT in a lambda leaves just the lambda, and the test itself goes on.
            ASSERT_TRUE(built) << name;
            for (auto* behaviour : built->getComponents<engine::Behaviour>())
                EXPECT_TRUE(behaviour->isActiveAndEnabled()) << name << " woke";
        }
    });
    auto onSignature = PlayMapBuild::eventSignature.subscribe([&] { order.push_back("eventSignature"); });
    play();
    PlayMapBuild::mapGenerationFinish.unsubscribe(onFinish);
    PlayMapBuild::eventSignature.unsubscribe(onSignature);
    EXPECT_EQ(order, (std::vector<std::string>{"mapGenerationFinish", "eventSignature"}));

    EXPECT_TRUE(h.find("Level/_wallWhite"));
    auto* lamp = loader().ObjDataSaves.at(2);
    auto* gate = loader().ObjDataSaves.at(1);
    ASSERT_TRUE(lamp && gate);
    auto& button = *h.find("Level/Button1")->getComponent<play::LeverButton>();
    EXPECT_EQ(button.ObjDataSave->TimeDeaktiv, "2");
    // A link is written on the sender's record but ends up on the receiver's node: the gate links
    // to the lamp, and the lamp's output1 lists the gate's node. The link's second number picks
    // the socket, so the button's link(1, 0) and link(1, 1) fill the gate's output1 and output2.
    ASSERT_EQ(lamp->ThisImout->output1.size(), 1u);
    EXPECT_EQ(lamp->ThisImout->output1[0].get(), gate->ThisImout.get());
    ASSERT_EQ(gate->ThisImout->output1.size(), 1u);
    EXPECT_EQ(gate->ThisImout->output1[0].get(), button.Imput.get());
    EXPECT_EQ(gate->ThisImout->output2.size(), 1u);

    // Press and release: the node stays on for about 126 ticks of the play clock, and the gate follows on its
    // clock.
    int ticksSinceRelease = 0;
    auto counting = Settings::_TimerMiliSecond.subscribe([&] { ++ticksSinceRelease; });
    auto& cube = h.createObject("Cube").addComponent<engine::BoxCollider>();
    button.onTriggerEnter(cube);
    h.runFor(0.25f, 0.016f);
    EXPECT_TRUE(gate->ThisImout->boolOutput);
    button.onTriggerExit(cube);
    // Ticks counted while the button was held are thrown away, so the count starts at the release.
    ticksSinceRelease = 0;
    // The value -1 means that the node is still on. The loop is bounded at 400 frames, and a node
    // that never turns off leaves -1, which fails the comparison below.
    int offAt = -1;
    for (int frame = 0; frame < 400 && offAt < 0; ++frame) {
        h.step(0.016f);
        if (!button.Imput->boolOutput) offAt = ticksSinceRelease;
    }
    Settings::_TimerMiliSecond.unsubscribe(counting);
    EXPECT_NEAR(offAt, 126, 2);
    // The gate does not follow in the same frame. It gets a quarter second to take over the new
    // input, as it did after the press.
    h.runFor(0.25f, 0.016f);
    EXPECT_FALSE(gate->ThisImout->boolOutput);
}

TEST_F(PlayMapBuildTest, MechanismListHoldsEmptyEntriesForIdsNeverPlaced) {
    object("Lamp", {0, 0, 0}, 0);
    object("Lamp", {1, 0, 0}, 5);
    storeForTestPlay();
    play();
    // The list is indexed by id, so its length is the highest id plus one: ids 0 and 5 give six
    // entries, four of them empty.
    EXPECT_EQ(loader().ObjDataSaves.size(), 6u);
    EXPECT_TRUE(loader().ObjDataSaves.at(0));
    for (int id = 1; id < 5; ++id) EXPECT_FALSE(loader().ObjDataSaves.at(id)) << id;
    EXPECT_TRUE(loader().ObjDataSaves.at(5));
}

TEST_F(PlayMapBuildTest, HiddenWallFacesAreNotBuiltAndRoomsMoveOntoTheirCells) {
    // On a wall the last number decides whether it is built, and 0 hides it. On the exit door it
    // is the mechanism id, here 3.
    sector({8, 0, 0}, {face("_wallBlack", {0, 2, 0}, 0), face("_wallWhite", {0, -2, 0}, 1),
                       face("_DoorStart", {2, 0, 0}), face("_DoorExit", {-2, 0, 0}, 3)});
    storeForTestPlay();
    play();
    EXPECT_FALSE(h.find("Level/_wallBlack"));
    ASSERT_TRUE(h.find("Level/_wallWhite"));
    // A face stands at the sector's position minus its offset: y is 0 - (-2) = 2 for the wall. The
    // start room lands at x = 8 - 2 = 6 and the exit room at 8 + 2 = 10.
    EXPECT_EQ(h.find("Level/_wallWhite")->transform().position(), engine::Vector3(8, 2, 0));
    EXPECT_EQ(h.find("StartRoom")->transform().position(), engine::Vector3(6, 0, 0));
    EXPECT_EQ(h.find("ExitRoom")->transform().position(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(loader().ObjDataSaves.at(3), loader().exit.get());
    EXPECT_EQ(loader().exit->ID_Mexanizm, 3);
}

TEST_F(PlayMapBuildTest, TheRoomsFacesAreSolidFaceTheRoomAndMergeAsOne) {
    struct Side {
        const char* prop;
        engine::Vector3 local;  // face position in the room
        engine::Vector3 euler;
    };
    const Side sides[] = {
        {"_floor1", {0, -2, 0}, {90, 0, 0}},  {"_wallBlack1", {0, 2, 0}, {270, 0, 0}},
        {"_wallWhite", {0, 0, 2}, {0, 0, 0}}, {"_glassRoom", {2, 0, 0}, {0, 90, 0}},
        {"_water", {0, 0, -2}, {0, 180, 0}},  {"_wallVentilation", {-2, 0, 0}, {0, 270, 0}},
    };
    const engine::Vector3 centre{8, 4, 0};
    std::vector<level::SaveDataObject> faces;
    for (const Side& side : sides) {
        level::FaceRecord record;
        // The record stores the way from the face back to the room's centre, so the sign is turned
        // round.
        record.offset = -side.local;
        record.euler = side.euler;
        faces.push_back(level::writeFaceRecord(prop(side.prop), record));
    }
    sector(centre, faces);
    storeForTestPlay();
    play();

    for (const Side& side : sides) {
        SCOPED_TRACE(side.prop);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::raycast(centre, side.local.normalized(), hit, 10));
        EXPECT_EQ(hit.gameObject()->name(), side.prop);
        // The faces are placed 2 units from the centre, and their solid surface lies 0.01 nearer
        // to the room.
        EXPECT_NEAR(hit.distance, 1.99f, 1e-3f);
        engine::GameObject* surface = h.find(std::string("Level/") + side.prop + "/Surface");
        ASSERT_TRUE(surface && surface->getComponent<engine::MeshRenderer>());
        // The surface is drawn on its back side. Turned into the world, that direction must point
        // towards the centre, which is the opposite of the face's own position.
        const engine::Vector3 drawnSide = surface->transform().rotation() * engine::Vector3::back();
        EXPECT_GT(engine::Vector3::dot(drawnSide, -side.local), 0.0f) << "the drawn side faces the room";
    }
    engine::RaycastHit wall;
    ASSERT_TRUE(engine::Physics::raycast(centre, engine::Vector3::forward(), wall, 10));
    EXPECT_EQ(wall.gameObject()->tag(), "SectorChildWhite") << "white walls are the ones that take portals";
    const auto* glass = h.find("Level/_glassRoom/Surface")->getComponent<engine::MeshRenderer>();
    EXPECT_GT(glass->sharedMaterial()->renderQueue(), 2500) << "glass draws as transparent";

    const auto& merged = engine::RenderSystem::current().headless()->combines();
    ASSERT_FALSE(merged.empty());
    // The last merge on record is the one this build asked for. Its count equals the number of
    // sides, so glass and water are merged along with the walls.
    EXPECT_EQ(merged.back().rootName, "Level");
    EXPECT_EQ(merged.back().rendererCount, std::size(sides));
}

TEST_F(PlayMapBuildTest, KillBoxSpansTheSectorOriginsWidenedByTen) {
    sector({0, 0, 0});
    sector({8, -4, 12});
    storeForTestPlay();
    play();
    // The origins run from (0, -4, 0) to (8, 0, 12), and ten units are added on each side. The
    // sectors' own size is not counted.
    EXPECT_EQ(loader().LevelKillMin, engine::Vector3(-10, -14, -10));
    EXPECT_EQ(loader().LevelKillMax, engine::Vector3(18, 10, 22));
    // The limits themselves still count as inside, and leaving the box on a single axis is enough
    // to be out.
    EXPECT_FALSE(loader().KillMapBack({18, 10, 22}));
    EXPECT_TRUE(loader().KillMapBack({18.01f, 0, 0}));
    EXPECT_TRUE(loader().KillMapBack({0, -14.5f, 0}));
}

TEST_F(PlayMapBuildTest, MapWithoutSectorsLeavesTheKillBoxInverted) {
    storeForTestPlay();
    play();
    // With no sector to narrow it, the box keeps its minimum far above its maximum, so even the
    // origin counts as outside.
    EXPECT_TRUE(loader().KillMapBack({0, 0, 0}));
    EXPECT_EQ(loader().LevelKillMin.x, 99990.0f);
}

TEST_F(PlayMapBuildTest, BrokenRecordsArePassedOver) {
    map.SaveDataObject.push_back({});                                                 // empty D
    map.SaveDataObject.push_back({{"777", "0", "0", "0"}});                           // no such prop
    map.SaveDataObject.push_back({{"50", "x", "0", "0", "0", "0", "0", "1", "{}"}});  // bad number
    // The good record comes after the broken ones, so its presence shows that the build carries on
    // past each of them.
    object("Lamp", {0, 0, 0}, 4);
    storeForTestPlay();
    play();
    EXPECT_TRUE(loader().ObjDataSaves.at(4));
    EXPECT_EQ(loader().ObjDataSaves.size(), 5u);
}

TEST_F(PlayMapBuildTest, LinkToAMissingTargetIsSkipped) {
    // Neither 9 nor 9999 exists, and the button's link(3) also points past the end of the list,
    // which holds just ids 0 and 1. The button's link(1) must still be made.
    object("AND", {0, 0, 0}, 1, {link(9), link(9999)});
    object("Button1", {1, 0, 0}, 0, {link(1), link(3)});
    storeForTestPlay();
    play();
    EXPECT_EQ(loader().ObjDataSaves.at(1)->ThisImout->output1.size(), 1u);
    // The comma is part of the search text, so that "mechanism 9," cannot be satisfied by the
    // message for 9999.
    for (const char* id : {"mechanism 9,", "mechanism 9999,", "mechanism 3,"})
        EXPECT_TRUE(h.logged(engine::LogKind::Error, id)) << id;
}

TEST_F(PlayMapBuildTest, TimerTextShowsMinutesSecondsAndMilliseconds) {
    // 83.5 s is one minute, 23 seconds and 500 milliseconds. The fractions used here are exact in
    // binary, so no rounding can shift the last digits.
    EXPECT_EQ(PlayMapBuild::timerText(83.5f), "01:23:500");
    EXPECT_EQ(PlayMapBuild::timerText(0.0f), "00:00:000");
    EXPECT_EQ(PlayMapBuild::timerText(3599.25f), "59:59:250");
}

TEST_F(PlayMapBuildTest, TestPlayFinishReturnsToTheEditorOnce) {
    storeForTestPlay();
    play().Finish();
    loader().Finish();
    EXPECT_EQ(nextScene(), "Building");
}

TEST_F(PlayMapBuildTest, WorkshopPackPlaysItsMapsInOrderThenShowsTheFinishScreen) {
    sector({0, 0, 0});
    storePack("Workshop", {11, 12, 13}, 0);
    // Slots count from zero. Finishing slot 0 stores 1 and asks for "Play" again, and finishing
    // slot 1 stores 2, the last of the three maps.
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        play().Finish();
        loader().Finish();  // a second finish of one level load does nothing
        EXPECT_EQ(store->getInt("Pack|StartSlot"), slot + 1);
        EXPECT_EQ(nextScene(), "Play");
    }
    play();
    EXPECT_EQ(loader().Data.id, 7);
    // The object is hidden beforehand, so finding it active afterwards proves that Finish() showed
    // it.
    hub().FinishLike->setActive(false);
    loader().Finish();
    EXPECT_TRUE(hub().FinishUI->activeSelf());
    EXPECT_TRUE(hub().FinishLike->activeSelf()) << "not graded yet";
    // The slot stays on the last map: there is no fourth one to move on to.
    EXPECT_EQ(store->getInt("Pack|StartSlot"), 2);

    store->setInt("7|1700", 1);
    // The level is loaded again because a load finishes just once. The key stored above begins
    // with the pack's id, 7, and makes the finish screen leave FinishLike hidden.
    play();
    hub().FinishLike->setActive(false);
    loader().Finish();
    EXPECT_TRUE(hub().FinishUI->activeSelf());
    EXPECT_FALSE(hub().FinishLike->activeSelf());
}

TEST_F(PlayMapBuildTest, PackModeChoosesTheMapOfTheStartSlot) {
    object("Lamp", {0, 0, 0}, 3);
    // Start slot 1 is the second entry of the list, so map 12 is the one to be built.
    storePack("Workshop", {11, 12}, 1);
    store->setString("Pack|11Save", "");
    play();
    EXPECT_TRUE(loader().ObjDataSaves.at(3));
}

TEST_F(PlayMapBuildTest, MissingPackOrSlotBeyondItsMapsReturnsToTheMenu) {
    // One map means that slot 0 is the only valid one, so slot 1 is already past the end.
    storePack("Workshop", {11}, 1);
    play();
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "beyond"));
    EXPECT_EQ(nextScene(), "Menu");

    store->deleteKey("Pack");
    store->setString("GameMode", "Speedrun");
    play();
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "No pack is cached"));
    EXPECT_EQ(nextScene(), "Menu");
}

TEST_F(PlayMapBuildTest, SpeedrunTimerRunsAndIsShownFromTheBuild) {
    storePack("Speedrun", {11, 12}, 0);
    play();
    EXPECT_TRUE(loader().TimeViev->gameObject().activeSelf());
    h.steps(30, 0.05f);
    // Thirty frames of 0.05 s make 1.5 s. The tolerance leaves room for about one frame more or
    // less.
    EXPECT_NEAR(loader().timer, 1.5f, 0.06f);
    // The text is compared with the loader's own timer, so that tolerance does not matter here.
    EXPECT_EQ(loader().TimeViev->text, PlayMapBuild::timerText(loader().timer));
    // The pack is at slot 0 of two maps, so this finish is not the last one and must not bring up
    // the finish screen.
    loader().Finish();
    EXPECT_FALSE(hub().FinishUI->activeSelf()) << "maps remain: nothing";
}

}  // namespace
}  // namespace playtest
