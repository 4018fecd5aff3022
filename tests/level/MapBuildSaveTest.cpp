/*
 * Builds levels in a simulated editor scene, saves them through the scene's saver and checks the
 * map and dialogue texts, then loads texts into scenes and checks what stands there. Data goes
 * from scene objects and their ObjDataSave components to JSON text in the scene's store, and back
 * when a scene starts. For that reason a test that loads a map has to put its text in the store
 * before it calls start. The small helpers read the saved text back as records, or make a map text
 * from raw records so that damaged ones can be fed in. The last tests drive the saver's button
 * handlers without looking at the map's contents.
 */
#include <gtest/gtest.h>

#include "EditorScene.h"
#include "engine/json/Record.h"
#include "engine/render/Texture2D.h"
#include "level/dialog/MapDialogs.h"
#include "level/map/ObjectRecord.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using level::MapBuildSave;
using level::ObjDataSave;
using level::SaveDataJSON;
using level::SaveDataLayer;
using leveltest::EditorScene;
using Texts = std::vector<std::string>;

// Dereferences the component without a check, so pass only objects that carry an ObjDataSave.
ObjDataSave& dataOf(GameObject& object) { return *object.getComponent<ObjDataSave>(); }

// The link has no wire vertices and no end marker; a test that needs them fills them in
// afterwards.
SaveDataLayer link(std::int32_t id, std::int32_t socket = 0) {
    SaveDataLayer made;
    made.ID = id;
    made.Outp = socket;
    return made;
}

// A text that does not read fails the test but does not stop it: the caller gets an empty record,
// so assert the list sizes before indexing into them.
SaveDataJSON savedMap(const EditorScene& scene) {
    auto map = engine::json::read<SaveDataJSON>(scene.mapText());
    EXPECT_TRUE(map) << map.error();
    return map ? map.value() : SaveDataJSON{};
}

// Names come in the order in which the scene finds the objects, and the callers compare that order
// too.
std::vector<std::string> namesTagged(EditorScene& scene, const char* tag) {
    std::vector<std::string> names;
    for (GameObject* object : scene.harness.scene().findAllWithTag(tag)) names.push_back(object->name());
    return names;
}

// The scene of a small level: two sectors side by side with a start door, an exit door, a door and a flip panel
// among their faces; a button linked to the door over a routed wire, a gate fed by two buttons on its two
// sockets, a fog zone, a dialogue object with two lines, a presence trigger and a block.
void buildLevel(EditorScene& scene) {
    // The two origins differ only in x, 0 and 4, which is how the saved sectors are told apart
    // later.
    GameObject& west = scene.place("_Sector", {0, 0, 0});
    GameObject& east = scene.place("_Sector", {4, 0, 0});
    // Face numbers here are child indexes. In the saved sector the origin record comes first, so
    // face n is found at W[n + 1].
    scene.replaceFace(west, 2, "_DoorStart");
    ObjDataSave& door = dataOf(scene.replaceFace(west, 3, "Door"));
    door.ID_Mexanizm = 1;
    // The id in the data and the index in the registry have to agree, because links name their
    // target by this id alone.
    scene.saver->MehAktiv.store(1, door);
    scene.saver->gmStart = &west.transform().getChild(2)->gameObject();
    ObjDataSave& exit = dataOf(scene.replaceFace(east, 4, "_DoorExit"));
    exit.ID_Mexanizm = 2;
    scene.saver->MehAktiv.store(2, exit);
    scene.saver->gmExit = &exit.gameObject();
    ObjDataSave& panel = dataOf(scene.replaceFace(east, 2, "SecretPanel"));
    panel.ID_Mexanizm = 3;
    // Only segment 5 of the sixteen is switched on, so a state that lands on the wrong segment
    // after loading shows up.
    panel.SecretPanel.SecretPanels = std::vector<std::int32_t>(16, 0);
    panel.SecretPanel.SecretPanels[5] = 1;
    scene.saver->MehAktiv.store(3, panel);

    ObjDataSave& gate = dataOf(scene.placeMechanism("AND", 4, {1.5f, -1.5f, 0.5f}));
    // The gate is a target and a source at once: buttons feed its sockets while its own link leads
    // to the door with id 1.
    gate.A.B = {link(1)};
    ObjDataSave& fog = dataOf(scene.placeMechanism("Fog", 5, {4, 1, 0}));
    fog.FogColor = {0.5f, 0.25f, 1};
    fog.LighetColor = {1, 1, 1};
    fog.ScyBoxColor = {0, 0.2f, 0.4f};
    fog.FogDistans = "0.03";
    fog.FogLerpSpeed = "1.5";
    // The lines belong to the scene's dialogue service, not to the dialogue object, which holds
    // just their ids. The first two lines added get ids 0 and 1.
    auto& lines = scene.harness.scene().service<level::MapDialogs>().SavingDialogs;
    level::addDialogLine(lines).DialogText = "Hello";
    level::addDialogLine(lines).DialogText = "Again";
    // These tenths have no exact float value; 3.3f lies slightly below 3.3. Positions are cut to
    // tenths on saving, so a careless cut would lose a tenth with each save and the two texts
    // would differ.
    ObjDataSave& dialog = dataOf(scene.placeMechanism("Dialog", 6, {3.3f, 0.7f, -1.1f}));
    dialog.Dialogs = {0, 1};
    // Id 7 is passed over on purpose of the later check that a gap in the registry reads as null.
    scene.placeMechanism("Lamp", 8, {-1, 1.9f, 1.9f});
    scene.place("2x2x2", {4, -1, 0}, {0, 90, 0});

    SaveDataLayer wired = link(1);
    // Each pair is a vertex position and its normal. The marker's place and turn are set
    // separately below, as texts in F_P and as angles in F_N.
    level::writeWire(wired, {{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{0, 0.5f, 1.5f}, {0, 0, -1}}});
    wired.F_P = {"0.25", "0.5", "1.5"};
    wired.F_N = {0, 0, 270};
    dataOf(scene.place("Button1", {-1.5f, -2, 0.5f})).A.B = {wired};
    // Button2 feeds socket 0 of gate 4 and Button3 feeds socket 1, so each socket must count one
    // link after loading.
    dataOf(scene.place("Button2", {0.5f, -2, -1.5f}, {0, 180, 0})).A.B = {link(4, 0)};
    ObjDataSave& third = dataOf(scene.place("Button3", {1.5f, -2, -1.5f}));
    third.A.B = {link(4, 1)};
    third.TimeDeaktiv = "2.5";
    GameObject& trigger = scene.place("Trigger", {-1, -1.5f, -1});
    dataOf(trigger).A.B = {link(8)};
    // The time is kept as text, so a value that is no number has to survive the round trip as
    // well.
    dataOf(trigger).TimeDeaktiv = "∞";
    // The end point is moved after placing, so the saved value cannot be the one the template came
    // with.
    trigger.getComponent<level::TriggerScale>()->endPoint->setPosition({1, -1, 1.5f});
}

// The parameter picks where the scene takes its templates from, so the same round trip runs
// against both sets.
class MapRoundTrip : public ::testing::TestWithParam<EditorScene::Source> {};

INSTANTIATE_TEST_SUITE_P(Templates, MapRoundTrip,
                         ::testing::Values(EditorScene::Source::Content, EditorScene::Source::TestTemplates),
                         [](const ::testing::TestParamInfo<EditorScene::Source>& source) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters and digits and needs each name to be unique.
                             return source.param == EditorScene::Source::Content ? "Content" : "TestTemplates";
                         });

TEST_P(MapRoundTrip, SavedLevelLoadsIntoAFreshSceneAndSavesToTheSameTexts) {
    // Only these two texts leave the block below. The first scene is destroyed at its end, so the
    // second can rebuild the level from nothing but the texts.
    std::string map, dialogs;
    {
        EditorScene first(GetParam());
        first.start();
        buildLevel(first);
        // Replaced faces go at the end of the frame; only then do their successors pair as a load pairs them.
        first.harness.step();
        first.saver->saveFast();
        map = first.mapText();
        dialogs = first.dialogText();
        EXPECT_EQ(first.flag(), 1);
    }
    // Two empty texts would compare equal further down and the round trip would pass without
    // having saved a thing.
    ASSERT_FALSE(map.empty());

    EditorScene second(GetParam());
    // Both texts must be stored before start, which is when the scene loads its map.
    second.store.setString(second.keys.Save, map);
    second.store.setString(second.keys.SaveDialogs, dialogs);
    second.start();
    // The message after << is evaluated only when the check fails, so front() is not reached while
    // the log is empty.
    EXPECT_TRUE(second.harness.logs().empty()) << second.harness.logs().front().text;
    second.saver->saveFast();
    // Compares whole texts: any field that loading drops, rounds differently or puts in another
    // order makes this fail.
    EXPECT_EQ(second.mapText(), map);
    EXPECT_EQ(second.dialogText(), dialogs);
    EXPECT_EQ(second.flag(), 1);

    // The saved map holds what was built, in the saver's order: sectors, then mechanisms and plain objects, then
    // gates, then sources.
    SaveDataJSON saved = savedMap(second);
    ASSERT_EQ(saved.SaveDataWall.size(), 2u);
    // A sector's first record is its origin: the prop id, then x, y and z.
    EXPECT_EQ(saved.SaveDataWall[0].W[0].D, (Texts{"0", "0", "0", "0"}));
    EXPECT_EQ(saved.SaveDataWall[1].W[0].D, (Texts{"0", "4", "0", "0"}));
    // One origin record and six faces.
    EXPECT_EQ(saved.SaveDataWall[0].W.size(), 7u);
    // The fields are the prop id, three offsets, three quarter turns and the shown flag. The
    // offset is origin minus face, so y = 2 means two units below the origin.
    EXPECT_EQ(saved.SaveDataWall[0].W[1].D, (Texts{"1", "0", "2", "0", "1", "0", "0", "1"})) << "floor below";
    // Face 4 was replaced, hence W[5]. For this kind the last field is the mechanism id, here 2,
    // and not a shown flag.
    EXPECT_EQ(saved.SaveDataWall[1].W[5].D, (Texts{"20", "0", "0", "2", "0", "2", "0", "2"})) << "exit door";
    std::vector<std::string> kinds;
    for (const auto& record : saved.SaveDataObject) kinds.push_back(record.D[0]);
    // The gate was the first mechanism placed, yet its 50 comes after the plain block's 97: the
    // order follows the kind, not the time of placing.
    EXPECT_EQ(kinds, (Texts{"68", "69", "66", "97", "50", "30", "31", "32", "36"}));
    // The block was turned by 90 degrees about y, which is stored as one quarter turn.
    EXPECT_EQ(saved.SaveDataObject[3].D, (Texts{"97", "4", "-1", "0", "0", "1", "0"}));
    EXPECT_EQ(saved.SaveDataObject[8].D.back(), "1,-1,1.5") << "the trigger's end point";

    // Loading rebuilt the mechanism data, the registry and the two slots.
    auto& saver = *second.saver;
    ASSERT_TRUE(saver.gmStart && saver.gmExit);
    EXPECT_EQ(saver.gmStart->name(), "_DoorStart");
    EXPECT_EQ(saver.gmExit->name(), "_DoorExit");
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 8}) EXPECT_NE(saver.MehAktiv.at(id), nullptr) << id;
    // No object used id 7, so its entry between 6 and 8 has to stay empty.
    EXPECT_EQ(saver.MehAktiv.at(7), nullptr);
    ObjDataSave& gate = *saver.MehAktiv.at(4);
    // The busy counts are checked on the loaded gate, whose sockets were filled by the links of
    // Button2 and Button3.
    EXPECT_EQ(gate._OutputInfo[0].OutputBusy, 1);
    EXPECT_EQ(gate._OutputInfo[1].OutputBusy, 1);
    EXPECT_NEAR(saver.MehAktiv.at(3)->SecretPanelSigments[5]->localEulerAngles().x, 90, 1e-3);
    EXPECT_EQ(saver.MehAktiv.at(6)->Dialogs, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(saver.MehAktiv.at(5)->FogDistans, "0.03");
    // The trigger's volume spans the cells from the trigger to its loaded end point.
    auto& volume = *second.harness.scene().find("Trigger")->getComponent<level::TriggerScale>();
    EXPECT_EQ(volume.endPoint->position(), engine::Vector3(1, -1, 1.5f));
    // Each side is the distance between the two points plus one cell: from -1 to 1 gives 3 in x,
    // -1.5 to -1 gives 1.5 in y, and -1 to 1.5 gives 3.5 in z.
    EXPECT_EQ(volume.trigger->localScale(), engine::Vector3(3, 1.5f, 3.5f));
}

// The flag is worked out anew on each save, so it can fall back from 1 to 0 when the level loses
// its exit.
TEST(MapSaving, FlagNeedsALiveStartAndALiveExit) {
    EditorScene scene;
    scene.start();
    GameObject& sector = scene.place("_Sector");
    scene.saver->gmStart = &scene.replaceFace(sector, 0, "_DoorStart");
    scene.saver->saveFast();
    EXPECT_EQ(scene.flag(), 0) << "a start without an exit";

    GameObject& finish = scene.place("FinishTrigger", {0, -1, 0});
    // The exit slot takes a placed object as well as a door among the faces.
    scene.saver->gmExit = &finish;
    scene.saver->saveFast();
    EXPECT_EQ(scene.flag(), 1);

    // The test does not clear gmExit itself; the save has to notice that the object in the slot is
    // gone.
    scene.remove(finish);
    scene.saver->saveFast();
    EXPECT_EQ(scene.flag(), 0) << "the deleted exit counts as absent";
}

TEST(MapSaving, SectorWithAnUnknownNameKeepsItsFacesAndUnknownChildrenAndObjectsAreLeftOut) {
    EditorScene scene;
    scene.start();
    GameObject& sector = scene.place("_Sector", {8, 0, -4});
    // The saver finds an object's prop by its name, so renaming is enough to make the sector
    // unknown.
    sector.setName("Room");
    scene.harness.createObject("Bracket", &sector.transform());
    GameObject& stray = scene.place("1x1x1");
    stray.setName("Crate");
    scene.saver->saveFast();
    SaveDataJSON saved = savedMap(scene);
    ASSERT_EQ(saved.SaveDataWall.size(), 1u);
    // The origin record is left empty but still written. Without it the faces would move up to
    // W[0] and the first would be taken for the origin.
    EXPECT_TRUE(saved.SaveDataWall[0].W[0].D.empty());
    EXPECT_EQ(saved.SaveDataWall[0].W.size(), 7u) << "the six faces follow; the unknown child is left out";
    EXPECT_TRUE(saved.SaveDataObject.empty());
}

TEST(MapSaving, HiddenFaceIsSavedAsZeroAndLoadsShown) {
    std::string map;
    {
        EditorScene scene;
        scene.start();
        GameObject& sector = scene.place("_Sector");
        // Hides the renderer of child 3, which is saved in W[4]; W[3] belongs to its visible
        // neighbour.
        sector.transform().getChild(3)->gameObject().getComponent<engine::MeshRenderer>()->setEnabled(false);
        scene.saver->saveFast();
        SaveDataJSON saved = savedMap(scene);
        EXPECT_EQ(saved.SaveDataWall[0].W[4].D.back(), "0");
        EXPECT_EQ(saved.SaveDataWall[0].W[3].D.back(), "1");
        map = scene.mapText();
    }
    EditorScene loaded;
    loaded.store.setString(loaded.keys.Save, map);
    loaded.start();
    GameObject* face = &loaded.harness.scene().find("_Sector")->transform().getChild(3)->gameObject();
    // The saved 0 is not applied on loading: the face comes back visible.
    EXPECT_TRUE(face->getComponent<engine::MeshRenderer>()->enabled());
}

TEST(MapSaving, LinksToDeletedTargetsAreLeftOutOfTheSavedRecord) {
    EditorScene scene;
    scene.start();
    GameObject& doomed = scene.placeMechanism("Lamp", 5);
    scene.placeMechanism("Lamp", 6);
    ObjDataSave& source = dataOf(scene.place("Button1"));
    // Target 5 is named twice and deleted below, and 12 never existed, so only the link to 6 may
    // reach the saved text.
    source.A.B = {link(5), link(6), link(5), link(12)};
    scene.remove(doomed);
    scene.saver->saveFast();
    SaveDataJSON saved = savedMap(scene);
    // Sources are saved last, so back() is the button's record; its field 8 holds the links as
    // JSON text.
    auto links = engine::json::read<level::SaveLayerMas>(saved.SaveDataObject.back().D[8]);
    ASSERT_TRUE(links);
    ASSERT_EQ(links.value().B.size(), 1u);
    EXPECT_EQ(links.value().B[0].ID, 6);
    EXPECT_EQ(source.A.B.size(), 4u) << "the scene keeps them until the prune pass";
}

// Makes a map text of at most one sector; an empty sector list writes no sector at all. The
// records go in unchecked, so a test can pass fields the saver would not write.
std::string mapOf(std::vector<Texts> sector, std::vector<Texts> objects) {
    SaveDataJSON map;
    if (!sector.empty()) {
        map.SaveDataWall.emplace_back();
        for (Texts& record : sector) map.SaveDataWall[0].W.push_back({std::move(record)});
    }
    for (Texts& record : objects) map.SaveDataObject.push_back({std::move(record)});
    return engine::json::write(map);
}

// The button is loaded while the lamp with id 9 does not yet exist, so its link can be resolved
// only once all records are in.
TEST(MapLoading, LinkTargetAfterItsSourceInTheRecordIsStillReached) {
    EditorScene scene;
    scene.store.setString(scene.keys.Save,
                          mapOf({}, {{"30", "0", "0", "0", "0", "0", "0", "0", R"({"B":[{"ID":9,"Outp":0}]})", "0"},
                                     {"66", "5", "1", "0", "0", "0", "0", "9"}}));
    scene.start();
    EXPECT_TRUE(scene.harness.logs().empty());
    ObjDataSave& source = dataOf(*scene.harness.scene().find("Button1"));
    ObjDataSave& lamp = dataOf(*scene.harness.scene().find("Lamp"));
    ASSERT_EQ(source.spawnObj.size(), 1u);
    ASSERT_TRUE(source.spawnObj[0].spawnObjLineRenderer);
    // Point 1 is the line's far end. Link socket 0 corresponds to transformOutput1 of the target.
    EXPECT_EQ(source.spawnObj[0].spawnObjLineRenderer->getPosition(1), lamp.transformOutput1->position());
}

TEST(MapLoading, DamagedAndUnknownRecordsAreSkippedAndTheRestOfTheMapLoads) {
    EditorScene scene;
    scene.store.setString(scene.keys.Save,
                          mapOf({{"0", "0", "0", "0"},
                                 {"1", "0", "2", "0", "1", "0", "0", "1"},
                                 {"1", "0", "x", "0", "1", "0", "0", "1"},
                                 {"21", "0", "0", "-2", "0", "0", "0", "10000", R"({"SecretPanels":[]})"},
                                 {"20", "2", "0", "0", "0", "3", "0", "-4"},
                                 {"20", "-2", "0", "0", "0", "1", "0"},
                                 {},
                                 {"77", "0", "0", "0", "0", "0", "0", "1"},
                                 {"20", "0", "0", "2", "0", "2", "0", "3"}},
                                {{"66", "1", "1", "1", "0", "0", "0", "99999"},
                                 {"50", "0", "0", "0", "0", "0", "0", "4"},
                                 {"77", "1", "1", "1"},
                                 {"1", "0", "0", "0", "0", "0", "0", "1"},
                                 {"90", "1.5", "0", "0", "0", "0", "0"}}));
    scene.start();
    EXPECT_EQ(namesTagged(scene, "SectorChild"), (Texts{"_wallBlack1", "_DoorExit"}));
    EXPECT_EQ(namesTagged(scene, "SaveObject"), (Texts{"1x1x1"}));
    // The highest id accepted is 3, so indexes 0 to 3 make four entries. Storing 10000 or 99999
    // would have stretched the registry.
    EXPECT_EQ(scene.saver->MehAktiv.size(), 4u) << "no entry was padded for the refused ids";
    EXPECT_NE(scene.saver->MehAktiv.at(3), nullptr);
    std::size_t errors = 0;
    for (const auto& message : scene.harness.logs()) errors += message.kind == engine::LogKind::Error;
    EXPECT_EQ(errors, 7u) << "one per damaged record; records of unknown ids are skipped quietly";
    EXPECT_TRUE(scene.harness.logged(engine::LogKind::Error, "sector 0, record 3: D7 \"10000\""));
    EXPECT_TRUE(scene.harness.logged(engine::LogKind::Error, "object 1: 8 fields, a Logic record needs 9"));
}

TEST(MapLoading, UnreadableTextsLoadNothingOfThem) {
    EditorScene scene;
    // This text breaks off in the middle, while the dialogue text below is whole JSON of the wrong
    // shape. Both are reported, so one failure does not keep the other text from being tried.
    scene.store.setString(scene.keys.Save, "{\"SaveDataWall\":[{\"W\":[{\"D\":[\"0\"");
    scene.store.setString(scene.keys.SaveDialogs, "[1,2]");
    scene.start();
    EXPECT_TRUE(scene.harness.logged(engine::LogKind::Error, "The map record does not read"));
    EXPECT_TRUE(scene.harness.logged(engine::LogKind::Error, "The dialogue record does not read"));
    EXPECT_TRUE(namesTagged(scene, "Sector").empty());
    EXPECT_TRUE(scene.harness.scene().service<level::MapDialogs>().SavingDialogs.DialogPackData.empty());
}

TEST(MapLoading, SectorsComeFromTheFirstEntryOfTheTable) {
    EditorScene scene;
    scene.start();
    std::vector<level::PropsID> entries = scene.saver->Props.entries();
    // The origin record below still says id 0, yet the sector must be made from whichever entry
    // stands first in the table.
    std::swap(entries[0], entries[1]);
    scene.saver->Props = level::PropsTable(entries);
    level::SaveDataWalls sector;
    sector.W.push_back({{"0", "0", "8", "0"}});
    scene.saver->LoadSector(sector);
    GameObject* made = scene.harness.scene().find(entries[0].Name);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), Vector3(0, 8, 0));
}

TEST(MapLoading, FacesAndObjectsSetTheirDataFromTheirRecords) {
    EditorScene scene;
    scene.store.setString(scene.keys.Save,
                          mapOf({{"0", "4", "0", "0"},
                                 {"4", "0", "0", "-2", "0", "0", "0", "1"},
                                 {"21", "-2", "0", "0", "0", "3", "0", "7", R"({"SecretPanels":[0,1]})"}},
                                {{"69", "0", "0", "0", "0", "0", "0", "2", "4, 6"},
                                 {"68", "0", "0", "0", "0", "0", "0", "3", "#FF0000", "#00FF00", "#0000FF", "0.1", "4"},
                                 {"36", "1", "0", "1", "0", "1", "0", "11", R"({"B":[]})", "3", "5,0,-2"},
                                 {"80", "2", "0", "2", "0", "3", "0"}}));
    scene.start();
    auto& saver = *scene.saver;
    ASSERT_TRUE(saver.gmStart);
    // The sector's faces are loaded before the objects, so the start among the objects replaces
    // the one set by the start door.
    EXPECT_EQ(saver.gmStart->name(), "StartPoint") << "a later start takes the slot";
    ObjDataSave* panel = saver.MehAktiv.at(7);
    ASSERT_NE(panel, nullptr);
    // The offset is subtracted from the sector's origin: 4 - (-2) = 6.
    EXPECT_EQ(panel->transform().position(), Vector3(6, 0, 0));
    EXPECT_EQ(panel->transform().parent()->gameObject().name(), "_Sector");
    EXPECT_NEAR(panel->SecretPanelSigments[1]->localEulerAngles().x, 90, 1e-3);
    EXPECT_NEAR(panel->SecretPanelSigments[0]->localEulerAngles().x, 270, 1e-3);
    EXPECT_EQ(saver.MehAktiv.at(2)->Dialogs, (std::vector<std::int32_t>{4, 6}));
    EXPECT_EQ(saver.MehAktiv.at(3)->LighetColor, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(saver.MehAktiv.at(3)->FogLerpSpeed, "4");
    GameObject& trigger = *scene.harness.scene().find("Trigger");
    EXPECT_EQ(dataOf(trigger).ID_Mexanizm, 11);
    EXPECT_EQ(dataOf(trigger).TimeDeaktiv, "3");
    // The trigger keeps id 11 in its own data but is not entered in the registry, so a link to 11
    // would find nothing.
    EXPECT_EQ(saver.MehAktiv.at(11), nullptr) << "sources are no link targets";
    const Vector3 end = trigger.getComponent<level::TriggerScale>()->endPoint->position();
    // The end point is a world position even though the trigger is turned by 90 degrees; the
    // tolerance allows for rounding.
    EXPECT_LT((end - Vector3(5, 0, -2)).magnitude(), 1e-5f);
}

TEST(MapSaverButtons, SaveOneSwitchesToPlayAndOtherIdsHideTheLoadingPage) {
    struct Case {
        std::int32_t id;
        Texts calls;
    };
    const Case cases[] = {{1, {"show loading", "switch Play"}},
                          {0, {"show loading", "hide loading"}},
                          {2, {"show loading", "hide loading"}}};
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the recorded calls of one id out of the next
        // comparison.
        EditorScene scene;
        scene.start();
        scene.place("_Sector");
        scene.saver->SaveGame(c.id);
        EXPECT_EQ(scene.hub.calls, c.calls) << c.id;
        EXPECT_FALSE(scene.mapText().empty()) << "the map is saved first";
    }
}

TEST(MapSaverButtons, OptionsTintTheChosenImageAndTheDesignSwapsTextures) {
    EditorScene scene;
    auto& saver = *scene.saver;
    const engine::Color chosen{0, 1, 0, 1}, other{0.5f, 0.5f, 0.5f, 1};
    // The test sizes the list itself; option 2 needs at least three images.
    saver.gun_Uis.resize(3);
    saver.Save_gun_start(2);
    EXPECT_EQ(saver.id_gun_aktiv, 2);
    EXPECT_EQ(saver.gun_Uis, (std::vector<engine::Color>{other, other, chosen}));

    auto material = std::make_shared<engine::Material>("Standard");
    auto first = std::make_shared<engine::Texture2D>(1, 1);
    auto second = std::make_shared<engine::Texture2D>(1, 1);
    saver.LevelDizain = {{material, first, second}};
    saver.levl_Uis.resize(2);
    saver.Save_levl_start(1);
    // Save_levl_start only notes the choice. The active id, the tints and the texture are checked
    // after dizain_aply.
    EXPECT_EQ(saver.id_levl_aktiv, 0) << "chosen, not yet applied";
    saver.dizain_aply();
    EXPECT_EQ(saver.id_levl_aktiv, 1);
    EXPECT_EQ(saver.levl_Uis, (std::vector<engine::Color>{other, chosen}));
    // Choice 0 stands for the first texture of the entry and choice 1 for the second; the shared
    // material itself is changed.
    EXPECT_EQ(material->getTexture("_MainTex"), second);
    // Going back to 0 shows that the swap works in both directions.
    saver.Save_levl_start(0);
    saver.dizain_aply();
    EXPECT_EQ(material->getTexture("_MainTex"), first);
}

}  // namespace
