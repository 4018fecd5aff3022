/*
 * Places mechanisms and sources in a simulated scene and checks how their links become drawn
 * lines, wires, end markers and counted sockets. Most tests give a source its links, let it join
 * the map-loaded event through SpawnGeneration and then raise that event, after which spawnObj
 * holds one entry for each link. The event is static and so shared by all scenes, which is why
 * some tests compare its size before and after. Other tests cover what destroying an object
 * releases, how the flip panel turns its segments, and how a play scene wires sources into their
 * targets instead of counting sockets.
 */
#include <gtest/gtest.h>

#include "EditorScene.h"
#include "engine/render/MeshFilter.h"
#include "level/dialog/MapDialogs.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/PlayLinkTargets.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using level::MapBuildSave;
using level::ObjDataSave;
using level::SaveDataLayer;
using leveltest::EditorScene;

// Without vertices the link is drawn as a bare line; tests of wires add the vertices themselves.
SaveDataLayer link(std::int32_t id, std::int32_t socket = 0) {
    SaveDataLayer made;
    made.ID = id;
    made.Outp = socket;
    return made;
}

ObjDataSave& dataOf(GameObject& object) { return *object.getComponent<ObjDataSave>(); }

// A source or gate whose links are read and whose map-loaded handler has run.
ObjDataSave& linkedSource(EditorScene& scene, const std::string& name, std::vector<SaveDataLayer> links,
                          Vector3 position = {}) {
    ObjDataSave& data = dataOf(scene.place(name, position));
    data.A.B = std::move(links);
    // In an editor or play scene this joins the map-loaded event. The lines appear once the test
    // raises the event, so place the targets before that.
    data.SpawnGeneration();
    return data;
}

// Used for positions that went through a rotation, where exact equality would fail on rounding.
bool near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; }

// Colour and size are compared exactly, since both are set from constants and not calculated.
bool colourIs(const engine::ParticleSystem& marker, engine::Color colour, float size) {
    return marker.startColor() == colour && marker.startSize() == size;
}

class MechanismData : public ::testing::Test {
protected:
    // The scene is started before each test body, and GoogleTest makes a new fixture for each
    // test, so no objects carry over.
    void SetUp() override { scene.start(); }
    EditorScene scene;
};

TEST_F(MechanismData, PrunePassDropsEveryLinkToADeletedTargetAndKeepsTheRestInOrder) {
    GameObject& doomed = scene.placeMechanism("Lamp", 5);
    scene.placeMechanism("Lamp", 6);
    // The doomed links stand in front of the kept one, behind it and next to each other. A loop
    // that erased an entry and then stepped on would leave the second 5 in place.
    ObjDataSave& source = linkedSource(scene, "Button1", {link(5), link(5), link(6), link(5)});
    MapBuildSave::mapGenerationFinish.raise();
    ASSERT_EQ(source.spawnObj.size(), 4u);
    // Both references are taken before the prune, so the test can tell a line that was kept from
    // one that was drawn again, and see the other one die.
    engine::Ref<engine::LineRenderer> keptLine = source.spawnObj[2].spawnObjLineRenderer;
    engine::Ref<engine::LineRenderer> droppedLine = source.spawnObj[0].spawnObjLineRenderer;
    ASSERT_TRUE(keptLine && droppedLine);
    scene.harness.step();  // the source starts and joins remove_obj

    scene.remove(doomed);
    scene.saver->EventSinx();
    ASSERT_EQ(source.A.B.size(), 1u);
    EXPECT_EQ(source.A.B[0].ID, 6);
    ASSERT_EQ(source.spawnObj.size(), 1u);
    // The kept link moves from index 2 to 0 and takes its own line along: A.B and spawnObj must
    // stay paired by index.
    EXPECT_EQ(source.spawnObj[0].spawnObjLineRenderer, keptLine);
    EXPECT_FALSE(droppedLine);
}

TEST_F(MechanismData, GateSocketCountsEveryLoadedLinkAndShowsFullAtMaxConnect) {
    GameObject& gate = scene.placeMechanism("AND", 2);
    ObjDataSave& gateData = dataOf(gate);
    // The limit is asserted because the test depends on it: two links exceed it.
    ASSERT_EQ(gateData.MaxConnect, 1);
    linkedSource(scene, "Button1", {link(2, 0)});
    linkedSource(scene, "Button2", {link(2, 0)});
    MapBuildSave::mapGenerationFinish.raise();
    // Loading does not turn away links above the limit. Both are counted, and the marker shows
    // full.
    EXPECT_EQ(gateData._OutputInfo[0].OutputBusy, 2);
    EXPECT_EQ(gateData._OutputInfo[1].OutputBusy, 0);
    EXPECT_TRUE(colourIs(*gateData._OutputInfo[0].particleSystem, ObjDataSave::kSocketFullColour, 0.6f));
    EXPECT_FALSE(colourIs(*gateData._OutputInfo[1].particleSystem, ObjDataSave::kSocketFullColour, 0.6f));
}

TEST_F(MechanismData, DestroyingASourceFreesTheSocketItFilled) {
    ObjDataSave& gateData = dataOf(scene.placeMechanism("OR", 2));
    // Socket 1 is the second socket, so its count and marker are the ones to watch.
    ObjDataSave& source = linkedSource(scene, "Button1", {link(2, 1)});
    MapBuildSave::mapGenerationFinish.raise();
    ASSERT_TRUE(colourIs(*gateData._OutputInfo[1].particleSystem, ObjDataSave::kSocketFullColour, 0.6f));
    scene.remove(source.gameObject());
    // The frame has to pass so that the destruction is complete before the count is read.
    scene.harness.step();
    EXPECT_EQ(gateData._OutputInfo[1].OutputBusy, 0);
    EXPECT_TRUE(colourIs(*gateData._OutputInfo[1].particleSystem, ObjDataSave::kSocketFreeColour, 0.6f));
}

TEST_F(MechanismData, LinksToAbsentTargetsOrMissingSocketsAreDrawnButNotCounted) {
    ObjDataSave& gateData = dataOf(scene.placeMechanism("AND", 2));
    // The first two links name an existing gate but sockets 7 and -1, which it lacks; the last two
    // name ids with no target. Each still gets its entry, so the indexes keep matching the links.
    ObjDataSave& source = linkedSource(scene, "Button1", {link(2, 7), link(2, -1), link(40), link(-3)});
    MapBuildSave::mapGenerationFinish.raise();
    EXPECT_EQ(source.spawnObj.size(), 4u);
    EXPECT_EQ(gateData._OutputInfo[0].OutputBusy, 0);
    EXPECT_EQ(gateData._OutputInfo[1].OutputBusy, 0);
}

TEST_F(MechanismData, LinkWithoutVerticesDrawsOnlyTheStraightLineFromInputToSocket) {
    GameObject& gate = scene.placeMechanism("AND", 2, {10, 0, 0});
    // The links name socket 1 before socket 0. Mixing up link order and socket order would
    // therefore swap the two end positions checked below.
    ObjDataSave& source = linkedSource(scene, "Button1", {link(2, 1), link(2, 0)}, {0, 0, 5});
    MapBuildSave::mapGenerationFinish.raise();
    ASSERT_EQ(source.spawnObj.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& drawn = source.spawnObj[i];
        EXPECT_FALSE(drawn.spawnObjPunctir) << i;
        EXPECT_FALSE(drawn.spawnObjEndPoint) << i;
        ASSERT_TRUE(drawn.spawnObjLineRenderer) << i;
        const engine::LineRenderer& line = *drawn.spawnObjLineRenderer;
        EXPECT_TRUE(line.gameObject().activeInHierarchy());
        EXPECT_EQ(&line.transform().parent()->gameObject(), &source.gameObject());
        // With no wire and no end marker, the line starts at the source's own input point.
        EXPECT_EQ(line.getPosition(0), source.transformImput->position()) << i;
        EXPECT_EQ(line.startColor(), engine::Color(255, 139, 0, 1));
        EXPECT_EQ(line.endColor(), engine::Color(255, 103, 0, 1));
    }
    const ObjDataSave& gateData = dataOf(gate);
    EXPECT_EQ(source.spawnObj[0].spawnObjLineRenderer->getPosition(1), gateData.transformOutput2->position());
    EXPECT_EQ(source.spawnObj[1].spawnObjLineRenderer->getPosition(1), gateData.transformOutput1->position());
}

TEST_F(MechanismData, WireIsBuiltInTheWireFrameAndKeptInWorldSpaceWithItsEndMarker) {
    scene.placeMechanism("Lamp", 3, {0, 0, 9});
    SaveDataLayer wired = link(3);
    level::writeWire(wired, {{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 1}, {1, 0, 0}}});
    // The marker's place is given apart from the wire's vertices and does not lie on the wire, so
    // the two cannot be confused.
    wired.F_P = {"0", "1", "2"};
    wired.F_N = {0, 90, 0};
    GameObject& button = scene.place("Button1", {2, 0, 0}, {0, 90, 0});
    ObjDataSave& source = dataOf(button);
    source.A.B = {wired};
    source.SpawnGeneration();
    MapBuildSave::mapGenerationFinish.raise();

    ASSERT_EQ(source.spawnObj.size(), 1u);
    const auto& drawn = source.spawnObj[0];
    ASSERT_TRUE(drawn.spawnObjPunctir);
    const engine::MeshRenderer& wire = *drawn.spawnObjPunctir;
    // The wire object stands at the world origin, so its mesh vertices are already world
    // positions.
    EXPECT_TRUE(near(wire.transform().position(), Vector3::zero()));
    EXPECT_EQ(wire.sharedMaterial(), scene.templates.orangeWire);
    // The wire frame: 0.02 in front of the source (forward is +X after the quarter turn), turned like the wire
    // part, so local +Z runs along world +X.
    const auto& vertices = wire.getComponent<engine::MeshFilter>()->mesh()->vertices();
    ASSERT_EQ(vertices.size(), 3u);
    // From the button at x = 2, the wire starts 0.02 ahead at 2.02. Local z = 1 adds 1 to world x,
    // giving 3.02, and local x = 1 becomes world z = -1.
    const Vector3 expected[] = {{2.02f, 0, 0}, {3.02f, 0, 0}, {3.02f, 0, -1}};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(near(vertices[i], expected[i])) << i;
    EXPECT_TRUE(scene.builder.vertices.empty()) << "the shared builder is cleared after each link";

    ASSERT_TRUE(drawn.spawnObjEndPoint);
    const engine::MeshRenderer& marker = *drawn.spawnObjEndPoint;
    // F_P is added to the button's position without being turned: (2, 0, 0) + (0, 1, 2). The
    // rotation is F_N alone; adding the button's own 90 degrees would give 180.
    EXPECT_TRUE(near(marker.transform().position(), Vector3(2, 1, 2)));
    EXPECT_TRUE(engine::Quaternion::approximately(marker.transform().rotation(), engine::Quaternion::euler(0, 90, 0)));
    EXPECT_EQ(marker.sharedMaterial(), scene.templates.orangeMarker);
    EXPECT_TRUE(near(drawn.spawnObjLineRenderer->getPosition(0), Vector3(2, 1, 2)))
        << "the line starts at the end marker";
}

TEST_F(MechanismData, LinkWithDamagedVertexListsIsDrawnWithoutItsWireAndLogged) {
    scene.placeMechanism("Lamp", 3);
    SaveDataLayer damaged = link(3);
    damaged.X = {"1", "2"};
    // Y has one entry where X and Z have two, so no second vertex can be formed.
    damaged.Y = {"1"};
    damaged.Z = {"1", "2"};
    ObjDataSave& source = linkedSource(scene, "Button1", {damaged, link(3)});
    MapBuildSave::mapGenerationFinish.raise();
    // The damaged link keeps its entry and its straight line, and the healthy link after it is
    // still drawn.
    ASSERT_EQ(source.spawnObj.size(), 2u);
    EXPECT_FALSE(source.spawnObj[0].spawnObjPunctir);
    EXPECT_FALSE(source.spawnObj[0].spawnObjEndPoint);
    EXPECT_TRUE(source.spawnObj[0].spawnObjLineRenderer);
    EXPECT_TRUE(scene.harness.logged(engine::LogKind::Error, "X, Y and Z differ in length"));
}

TEST_F(MechanismData, DestroyingADialogObjectRemovesTheFirstLineOfEachOfItsIds) {
    auto& lines = scene.harness.scene().service<level::MapDialogs>().SavingDialogs;
    for (int i = 0; i < 4; ++i) level::addDialogLine(lines);
    // The ids are now 0, 1, 2, 1. The object names 1, 2 and 9: the first 1 and the 2 go, 9 matches
    // nothing, and 0 and the last 1 remain.
    lines.DialogPackData[3].ID = 1;  // a second line with id 1 stays
    ObjDataSave& dialog = dataOf(scene.placeMechanism("Dialog", 0));
    dialog.Dialogs = {1, 2, 9};
    scene.remove(dialog.gameObject());
    scene.harness.step();
    std::vector<std::int32_t> left;
    for (const auto& line : lines.DialogPackData) left.push_back(line.ID);
    EXPECT_EQ(left, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(MechanismData, FlipPanelTurnsEachSegmentByItsState) {
    ObjDataSave& panel = dataOf(scene.place("SecretPanel"));
    // Any state other than 0 should turn a segment like 1 does, which the 5 tests; 0 gives 270
    // degrees instead of 90.
    panel.SecretPanel.SecretPanels = {1, 0, 5};
    panel.SecretPanel.SecretPanels.resize(20, 1);  // states beyond the 16 segments are ignored
    panel.GenerationSecretPanel();
    auto angles = [&](std::size_t i) { return panel.SecretPanelSigments[i]->localEulerAngles(); };
    EXPECT_LT((angles(0) - Vector3(90, 0, 0)).magnitude(), 1e-3f);
    EXPECT_LT((angles(1) - Vector3(270, 0, 0)).magnitude(), 1e-3f);
    EXPECT_LT((angles(2) - Vector3(90, 0, 0)).magnitude(), 1e-3f);
}

TEST_F(MechanismData, DestroyedDataLeavesTheMapLoadedEvent) {
    // Taken as a starting value because the event is static; the test relies on the difference,
    // not on the event being empty.
    const std::size_t before = MapBuildSave::mapGenerationFinish.size();
    ObjDataSave& source = linkedSource(scene, "Button1", {link(1)});
    EXPECT_EQ(MapBuildSave::mapGenerationFinish.size(), before + 1);
    scene.remove(source.gameObject());
    scene.harness.step();
    // A handler left behind would be called on the next raise with its object already destroyed.
    EXPECT_EQ(MapBuildSave::mapGenerationFinish.size(), before);
}

TEST(MechanismDataScenes, OutsideTheEditorAndPlaySpawnGenerationJoinsNothing) {
    EditorScene menu("Menu");
    const std::size_t editorHandlers = MapBuildSave::mapGenerationFinish.size();
    const std::size_t playHandlers = level::PlayLinkTargets::mapGenerationFinish.size();
    // Neither event may gain a handler in a menu scene, so raising the editor's event afterwards
    // draws nothing.
    ObjDataSave& source = linkedSource(menu, "Button1", {link(0)});
    EXPECT_EQ(MapBuildSave::mapGenerationFinish.size(), editorHandlers);
    EXPECT_EQ(level::PlayLinkTargets::mapGenerationFinish.size(), playHandlers);
    MapBuildSave::mapGenerationFinish.raise();
    EXPECT_TRUE(source.spawnObj.empty());
}

TEST(MechanismDataScenes, PlayWiresEachSourceIntoTheSocketListOfItsTarget) {
    EditorScene play("Play");
    // In play, targets are looked up in this loader's table, so it has to be filled before its
    // event is raised.
    auto& loader = play.harness.createObject("Loader").addComponent<level::PlayLinkTargets>();
    ObjDataSave& gate = dataOf(play.place("AND"));
    ObjDataSave& door = dataOf(play.place("Lamp"));
    loader.ObjDataSaves.store(4, gate);
    loader.ObjDataSaves.store(1, door);
    // Socket 2 of the gate and target 8 do not exist. Both links are still drawn, which gives four
    // entries, but they wire nothing.
    ObjDataSave& first = linkedSource(play, "Button1", {link(4, 1), link(1, 0), link(4, 2), link(8, 0)});
    ObjDataSave& second = linkedSource(play, "Button2", {link(4, 0), link(4, 1)});
    level::PlayLinkTargets::mapGenerationFinish.raise();

    // Unwraps the references so that the lists can be compared by object identity.
    auto nodes = [](const std::vector<engine::Ref<level::Output>>& list) {
        std::vector<level::Output*> out;
        for (const auto& node : list) out.push_back(node.get());
        return out;
    };
    // Link socket 0 fills output1 and socket 1 fills output2. Where both sources feed one socket,
    // they stand in the order in which they joined the event.
    EXPECT_EQ(nodes(gate.ThisImout->output1), (std::vector<level::Output*>{second.ThisImout.get()}));
    EXPECT_EQ(nodes(gate.ThisImout->output2),
              (std::vector<level::Output*>{first.ThisImout.get(), second.ThisImout.get()}));
    EXPECT_EQ(nodes(door.ThisImout->output1), (std::vector<level::Output*>{first.ThisImout.get()}));
    EXPECT_TRUE(door.ThisImout->output2.empty());
    EXPECT_EQ(first.spawnObj.size(), 4u);
    EXPECT_EQ(gate._OutputInfo[1].OutputBusy, 0) << "play does not count sockets";
}

}  // namespace
