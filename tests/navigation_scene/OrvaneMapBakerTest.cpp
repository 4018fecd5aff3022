/*
 * Bakes small scenes of boxes and checks the resulting nodes, the saved file and the path answers
 * served from it, then the baker's loading, layer assignment and clamping. Baked fills the baker's
 * map and writes it to Path, but the map only starts once a harness step lets the baker load that
 * file. Tests that need paths or a main map therefore bake first, step, and only then ask. MainMap
 * is shared by all bakers, and the fixture resets it around each test.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "navigation/file/WholeFile.h"
#include "navigation/scene/OrvaneMapBaker.h"
#include "tests/navigation_scene/SceneFixture.h"

namespace navigation::scenetest {
namespace {

using engine::LogKind;

// One expected node. A parent of 0 stands for no parent, which works because ids start at 1, and
// size is the side of the merged square in cells.
struct Expected {
    std::uint32_t id;
    int indexX;
    int indexZ;
    float y;
    std::uint32_t parent;
    int size;
};

// Collects the ids of the linked nodes in a set, so the comparison ignores the order of the links
// and would not notice a link held twice.
std::set<std::uint32_t> linkIds(const OrvaneNode& node) {
    std::set<std::uint32_t> ids;
    for (const OrvaneNode* link : node.Links.Items()) ids.insert(link->Id);
    return ids;
}

class OrvaneMapBakerBake : public SceneFixture {
protected:
    // A floor whose top at height 0 covers cells 0..3 by 0..3, and a block whose top at 1 covers cell (6, 0).
    OrvaneMapBaker& knownBoxes() {
        engine::GameObject& floor = box("Floor", {1.5f, -0.5f, 1.5f}, {4, 1, 4});
        engine::GameObject& block = box("Block", {6, 0.5f, 0}, {1, 1, 1});
        OrvaneMapBaker& made = baker();
        made.SetLayer(floor, 1);
        made.SetLayer(block, 1);
        return made;
    }
};

TEST_F(OrvaneMapBakerBake, KnownBoxesBakeNodeByNode) {
    OrvaneMapBaker& made = knownBoxes();
    ASSERT_TRUE(made.Baked().ok());

    // Column order (x outer, z inner) gives the ids; the 3 x 3 block from (0, 0) merges under the node at (1, 1).
    std::vector<Expected> expected;
    std::uint32_t id = 0;
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            ++id;
            // Of the 4 x 4 floor only cells 0..2 on both axes merge. The centre (1, 1) gets id 1 *
            // 4 + 1 + 1 = 6, so the other eight name 6 as their parent, and the cells in row or
            // column 3 stay single with size 1.
            bool inSquare = x < 3 && z < 3;
            bool centre = x == 1 && z == 1;
            expected.push_back({id, x, z, 0, inSquare && !centre ? 6u : 0u, centre ? 3 : 1});
        }
    }
    // The floor uses up ids 1 to 16, so the block's single cell comes next. It lies at x = 6,
    // after all floor columns.
    expected.push_back({17, 6, 0, 1, 0, 1});

    const std::vector<std::shared_ptr<OrvaneNode>>& nodes = made.Map->Nodes;
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const OrvaneNode& node = *nodes[i];
        const Expected& e = expected[i];
        EXPECT_EQ(node.Id, e.id) << "node " << i;
        EXPECT_EQ(node.IndexX, e.indexX) << "node " << i;
        EXPECT_EQ(node.IndexZ, e.indexZ) << "node " << i;
        EXPECT_FLOAT_EQ(node.X, static_cast<float>(e.indexX)) << "node " << i;
        EXPECT_NEAR(node.Y, e.y, 1e-5f) << "node " << i;
        EXPECT_FLOAT_EQ(node.Z, static_cast<float>(e.indexZ)) << "node " << i;
        EXPECT_EQ(node.Layer, 1) << "node " << i;
        EXPECT_EQ(node.Parent != nullptr ? node.Parent->Id : 0u, e.parent) << "node " << i;
        EXPECT_EQ(node.size, e.size) << "node " << i;
    }
    // Level neighbours within 1.7, and the merge parent through its children's cells.
    EXPECT_EQ(linkIds(*nodes[15]), (std::set<std::uint32_t>{11, 12, 15, 6}));
    // Index 3 is cell (0, 3) with id 4. Its neighbours are (0, 2), (1, 2) and (1, 3) with ids 3, 7
    // and 8, the diagonal one being about 1.41 away. The first two belong to the merged square,
    // which adds its parent 6.
    EXPECT_EQ(linkIds(*nodes[3]), (std::set<std::uint32_t>{3, 7, 8, 6}));
    EXPECT_TRUE(linkIds(*nodes[16]).empty()) << "the block stands three cells away";
    EXPECT_TRUE(h.logged(LogKind::Log, "Baked"));
    EXPECT_TRUE(h.logged(LogKind::Log, "17"));
}

TEST_F(OrvaneMapBakerBake, TheSavedFileHoldsTheBakedRecordsAndServesPaths) {
    OrvaneMapBaker& made = knownBoxes();
    ASSERT_TRUE(made.Baked().ok());
    EXPECT_FALSE(made.Map->Started()) << "a bake does not start the map";

    OrvaneMap read;
    ASSERT_TRUE(read.ReadFile(made.Path).ok());
    ASSERT_TRUE(read.SaveNode.has_value());
    ASSERT_EQ(read.SaveNode->size(), made.Map->Nodes.size());
    for (std::size_t i = 0; i < read.SaveNode->size(); ++i) {
        // Converts the node in memory to the file's record type, so that a whole record can be
        // compared at once.
        OrvaneNodeFile baked(*made.Map->Nodes[i]);
        // An empty link list is not written, so it reads back absent.
        if (baked.Links && baked.Links->empty()) baked.Links.reset();
        EXPECT_EQ((*read.SaveNode)[i], baked) << "record " << i;
    }

    h.step();  // the baker starts and loads its file
    ASSERT_TRUE(made.Map->Started());
    EXPECT_EQ(made.Map->Config().ParallelWorkerCount, 2);
    EXPECT_EQ(made.Map->Config().QueueLimit, 500);
    EXPECT_EQ(OrvaneMapBaker::MainMap, made.Map);
    NavigationMask mask;
    mask.AddLayer(1);
    // With the pre-liner off the answer has to come from the search, which is why Complete is
    // expected below and not Line.
    mask.PreLiner = PreLinerType::Off;
    std::optional<OrvanePath> answer;
    ASSERT_TRUE(made.Map->GetPath(
        {0, 0, 0}, {3, 0, 3}, [&](const OrvanePath& path) { answer = path; }, &mask));
    // The answer arrives through the callback while the baker pumps its map. The runner has no
    // worker threads, so a single frame is enough.
    h.step();
    ASSERT_TRUE(answer) << "the baker pumps its map every frame";
    EXPECT_EQ(answer->Status, PathStatus::Complete);
}

TEST_F(OrvaneMapBakerBake, ARoofHighEnoughAboveTheFloorGivesTwoNodesRoofFirst) {
    struct Case {
        float roofTop;
        std::vector<float> heights;
    };
    // With MinHeight 2, a roof top at 3 leaves enough room and the floor keeps its node. A roof
    // top at 1.5 does not, so only the roof's node remains.
    for (Case c : {Case{3, {3, 0}}, Case{1.5f, {1.5f}}}) {
        engine::testing::Harness& scene = h;
        engine::GameObject& floor = box("Floor", {0, -0.5f, 0}, {0.5f, 1, 0.5f});
        // The box is centred on its position and 0.2 thick, so a centre 0.1 below roofTop puts the
        // upper face exactly at roofTop.
        engine::GameObject& roof = box("Roof", {0, c.roofTop - 0.1f, 0}, {0.5f, 0.2f, 0.5f});
        OrvaneMapBaker& made = baker();
        made.MinHeight = 2;
        made.SetLayer(floor, 1);
        made.SetLayer(roof, 1);
        ASSERT_TRUE(made.Baked().ok());
        std::vector<float> heights;
        for (const auto& node : made.Map->Nodes) heights.push_back(node->Y);
        ASSERT_EQ(heights.size(), c.heights.size()) << "roof at " << c.roofTop;
        for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.heights[i], 1e-5f);
        // Both cases share one scene. Objects left over from the first would be baked again in the
        // second, so they are destroyed and a step is run before the next round.
        for (engine::GameObject* object : {&floor, &roof, &made.gameObject()}) scene.runtime().destroy(object);
        scene.step();
    }
}

TEST_F(OrvaneMapBakerBake, BadLayersStopTheBakeBeforeAnythingIsSaved) {
    struct Case {
        const char* name;
        std::vector<OrvaneMapLayer> table;
        std::uint8_t assigned;
    };
    // The first row has a sound table and fails through the assignment. In the other two the
    // assigned layer 1 is present and the table itself is at fault.
    const Case cases[] = {
        {"an assigned layer the table lacks", {walkableLayer(1)}, 4},
        {"a repeated id", {walkableLayer(1), walkableLayer(1)}, 1},
        {"an id 0", {walkableLayer(1), walkableLayer(0)}, 1},
    };
    for (const Case& c : cases) {
        engine::GameObject& floor = box("Floor", {0, -0.5f, 0}, {3, 1, 3});
        // Each case saves to its own file name, so the check for a missing file cannot be confused
        // by another case.
        OrvaneMapBaker& made = baker(c.table, std::string(c.name) + ".nav");
        made.SetLayer(floor, c.assigned);
        // An error logged by an earlier case would otherwise satisfy the search for an error
        // below.
        h.clearLogs();
        EXPECT_FALSE(made.Baked().ok()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(made.Path)) << c.name;
        EXPECT_TRUE(std::any_of(h.logs().begin(), h.logs().end(), [](const engine::LogMessage& m) {
            return m.kind == LogKind::Error;
        })) << c.name;
        h.runtime().destroy(&floor);
        h.runtime().destroy(&made.gameObject());
        h.step();
    }
}

TEST_F(OrvaneMapBakerBake, ABoxWithoutCollidersSavesAMapWithoutRecords) {
    OrvaneMapBaker& made = baker();
    ASSERT_TRUE(made.Baked().ok());
    OrvaneMap read;
    ASSERT_TRUE(read.ReadFile(made.Path).ok());
    // An empty list may read back as absent, so both forms count as no records.
    EXPECT_TRUE(!read.SaveNode || read.SaveNode->empty());
    ASSERT_TRUE(read.Layers);
    EXPECT_EQ(read.Layers->List.size(), 1u);
}

TEST_F(SceneFixture, LoadFailuresLeaveTheMapAndMainMapAsTheyWere) {
    OrvaneMapBaker& made = baker();
    std::shared_ptr<OrvaneMap> before = made.Map;
    EXPECT_TRUE(made.Load("").ok()) << "an empty path loads nothing";
    EXPECT_EQ(made.Map, before);

    EXPECT_FALSE(made.Load(file("missing.nav")).ok());
    // Path takes the requested name even though the load failed; only Map and MainMap keep their
    // values.
    EXPECT_EQ(made.Path, file("missing.nav"));
    // This file exists and can be opened, so the failure comes from its contents and not from a
    // missing file.
    ASSERT_TRUE(WholeFile::Replace(file("bad.nav"), std::vector<std::uint8_t>{0x0A, 0x09}).ok());
    EXPECT_FALSE(made.Load(file("bad.nav")).ok());
    EXPECT_EQ(made.Map, before);
    EXPECT_FALSE(OrvaneMapBaker::MainMap);
    EXPECT_TRUE(h.logged(LogKind::Error, "missing.nav"));
}

TEST_F(SceneFixture, TheFirstLoadedMapStaysTheMainMap) {
    OrvaneMapBaker& first = baker();
    ASSERT_TRUE(first.Baked().ok());
    OrvaneMapBaker& second = baker({walkableLayer(1)}, "second.nav");
    ASSERT_TRUE(second.Baked().ok());
    h.step();  // both start: each loads its own file
    ASSERT_TRUE(first.Map->Started());
    ASSERT_TRUE(second.Map->Started());
    // Both bakers load in the same step. The first load finds MainMap empty and fills it, and the
    // second leaves it alone.
    EXPECT_EQ(OrvaneMapBaker::MainMap, first.Map);
}

TEST_F(SceneFixture, SetLayerRecordsReusesAndGrowsTheAssignment) {
    OrvaneMapBaker& made = baker();
    EXPECT_FALSE(made.CheckLayers());
    engine::GameObject& a = h.createObject("a");
    made.SetLayer(a, 3);
    // From empty lists the first assignment makes a single entry; growth by ten only shows once
    // entries exist and are all taken.
    EXPECT_EQ(made.Objects.size(), 1u);
    EXPECT_EQ(made.GetLayer(&a), 3);
    EXPECT_TRUE(made.CheckLayers());
    // The baker's table holds layer 1 alone, so the assigned layer 3 is reported as one the table
    // lacks.
    EXPECT_TRUE(made.IsNotLayerAssigned());
    made.SetLayer(a, 0);
    // Layer 0 counts as unassigned: the entry for the object remains, but CheckLayers no longer
    // finds a layer in use.
    EXPECT_FALSE(made.CheckLayers());

    // Ten objects fill ten entries; the eleventh grows both arrays by ten and takes entry 10.
    made.Objects.clear();
    made.Layers.clear();
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 10; ++i) objects.push_back(&h.createObject('o' + std::to_string(i)));
    made.SetLayer(*objects[0], 1);
    // Adds nine empty entries behind the first. The loop below fills these, so the lists stay at
    // ten.
    made.Objects.resize(10);
    made.Layers.resize(10);
    for (int i = 1; i < 10; ++i) made.SetLayer(*objects[static_cast<std::size_t>(i)], 1);
    ASSERT_EQ(made.Objects.size(), 10u);
    engine::GameObject& eleventh = h.createObject("eleventh");
    made.SetLayer(eleventh, 2);
    EXPECT_EQ(made.Objects.size(), 20u);
    EXPECT_EQ(made.Layers.size(), 20u);
    EXPECT_EQ(made.Objects[10], &eleventh);
    EXPECT_EQ(made.Layers[10], 2);

    // An entry whose object is gone is taken before any new one.
    h.runtime().destroy(objects[4]);
    engine::GameObject& late = h.createObject("late");
    made.SetLayer(late, 5);
    // Entries 11 to 19 are free as well, but the search takes the first entry without a living
    // object, which is 4.
    EXPECT_EQ(made.Objects[4], &late);
    EXPECT_EQ(made.GetLayer(&late), 5);
    EXPECT_EQ(made.GetLayer(nullptr), 0);
    EXPECT_EQ(made.GetLayer(&h.createObject("unassigned")), 0);
}

TEST_F(SceneFixture, ClampSettingsRaisesValuesBelowTheirFloors) {
    OrvaneMapBaker& made = baker();
    made.MapSize = {5, 20, -1};
    made.CellSize = 0.4f;
    made.MinHeight = 0.5f;
    made.MaxHeightLink = -0.2f;
    made.ClampSettings();
    EXPECT_EQ(made.MapSize, engine::Vector3(10, 20, 10));
    // A cell size below 0.5 becomes 1, not 0.5, so the limit and the replacement differ.
    EXPECT_EQ(made.CellSize, 1);
    EXPECT_EQ(made.MinHeight, 1);
    EXPECT_EQ(made.MaxHeightLink, 0);

    made.CellSize = 0.5f;
    made.MinHeight = 1;
    made.MaxHeightLink = 0.3f;
    made.ClampSettings();
    // The limit itself is accepted: exactly 0.5 stays as it is.
    EXPECT_EQ(made.CellSize, 0.5f);
    EXPECT_EQ(made.MinHeight, 1);
    EXPECT_EQ(made.MaxHeightLink, 0.3f);
}

TEST_F(SceneFixture, ABakeRefusesACellSizeThatWouldNeverEnd) {
    OrvaneMapBaker& made = baker();
    // Set after the baker was made and without ClampSettings, so the bake has to check the value
    // itself. Steps of 0 would never cross the box.
    made.CellSize = 0;
    EXPECT_FALSE(made.Baked().ok());
    EXPECT_FALSE(std::filesystem::exists(made.Path));
}

}  // namespace
}  // namespace navigation::scenetest
