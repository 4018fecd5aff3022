/*
 * Tests a map through its whole life. Node records are set directly or read from a file, Init
 * turns them into a node array, an octree and a grid index, and searches and lines then work on
 * those. In the other direction, baked sectors go through SetBakeNodes and Save to bytes that
 * ReadFile can load again. SaveNode holds the records between reading and Init, which empties it
 * on success. Id 0 stands for no node, so real ids start at 1.
 */
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "navigation/file/NavigationMapCodec.h"
#include "navigation/file/WholeFile.h"
#include "navigation/map/OrvaneMap.h"
#include "netclient/messages/DecodeError.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using netclient::OrvaneVector3;
using testing::layer;
using testing::record;
using testing::startedMap;
using Ids = std::vector<std::uint32_t>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class TempDir : public ::testing::Test {
protected:
    // One folder per test and process: the suites of other build trees may run beside this one.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("navigation_map_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        // A run that ended before TearDown can leave its folder behind, and process ids get
        // reused, so old content is cleared first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path file(const std::string& name) const { return dir_ / name; }

    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    static std::vector<std::uint8_t> contents(const std::filesystem::path& path) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(WholeFile::Read(path, bytes).ok());
        return bytes;
    }

private:
    std::filesystem::path dir_;
};

TEST(OrvaneMapInit, MapWithoutRecordsHasOneEmptyEntryAndFindsNothing) {
    OrvaneMap map;
    ASSERT_TRUE(map.Init().ok());
    EXPECT_EQ(map.NodesArray().size(), 1u);
    EXPECT_EQ(map.workerOctree().Count(), 0);
    EXPECT_EQ(map.WorkerIndexMapping().CellCount(), 0u);
    // Equal addresses show that a miss returns a reference to one shared empty entry, not a fresh
    // node. Callers recognise it by Id 0.
    EXPECT_EQ(&map.SearchNode(OrvaneVector3::Zero), &map.SearchNode({100, 0, 0}));
    EXPECT_EQ(map.SearchNode(OrvaneVector3::Zero).Id, 0u);
    EXPECT_TRUE(map.SearchNode(OrvaneVector3::Zero).Links.empty());
    ASSERT_TRUE(map.SaveNode.has_value());
    EXPECT_TRUE(map.SaveNode->empty());
    EXPECT_EQ(map.Config().ParallelWorkerCount, 1);
}

TEST(OrvaneMapInit, BuildsNodeArrayOctreeAndGridIndex) {
    // Records 1 and 2 share cell (4, 4), a floor above another; record 3 is stored without links.
    auto map = startedMap(
        {record(1, 4, 4, 0, 1, Ids{2, 3}), record(2, 4, 4, 3, 2, Ids{1}), record(3, 5, 4, 0, 1, std::nullopt)});
    const WorkNode& upper = map->NodesArray()[2];
    EXPECT_EQ(upper.Id, 2u);
    EXPECT_EQ(upper.Y, 3.0f);
    EXPECT_EQ(upper.Layer, 2);
    EXPECT_EQ(Ids(upper.Links.begin(), upper.Links.end()), Ids{1});
    EXPECT_EQ(Ids(map->NodesArray()[1].Links.begin(), map->NodesArray()[1].Links.end()), (Ids{2, 3}));
    ASSERT_NE(map->WorkerIndexMapping().Find(4, 4), nullptr);
    EXPECT_EQ(*map->WorkerIndexMapping().Find(4, 4), (Ids{1, 2}));

    // The record without links is only in its cell's list.
    EXPECT_EQ(map->NodesArray()[3].Id, 0u);
    EXPECT_EQ(map->NodesArray()[3].Y, 0.0f);
    EXPECT_EQ(map->workerOctree().Count(), 2);
    EXPECT_EQ(*map->WorkerIndexMapping().Find(5, 4), Ids{3});
    // The query stands on node 3, which is not in the octree. Node 1 at distance 1 then beats node
    // 2 at about 3.2.
    EXPECT_EQ(map->SearchNode({5, 0, 4}).Id, 1u);
    EXPECT_TRUE(map->SaveNode->empty());
}

TEST(OrvaneMapInit, RefusesInconsistentRecordsAndStaysUnstarted) {
    struct Case {
        std::string name;
        std::vector<OrvaneNodeFile> records;
        std::string errorPart;
    };
    OrvaneNodeFile farAway = record(2, 0, 0, 0, 1, Ids{1});
    farAway.X = 3.4e38f;
    OrvaneNodeFile notANumber = record(2, 0, 0, kNaN, 1, Ids{1});
    OrvaneNodeFile infinite = record(2, 0, 0, 0, 1, Ids{1});
    infinite.Z = -kInf;
    // Valid ids run from 1 to the number of records, here 2. Together with the ban on duplicates,
    // this gives each array entry above 0 exactly one record.
    const Case cases[] = {
        {"id 0", {record(1, 0, 0, 0, 1, Ids{}), record(0, 0, 0, 0)}, "has id 0, outside 1 to 2"},
        {"id above the count", {record(1, 0, 0, 0), record(3, 0, 0, 0)}, "has id 3, outside 1 to 2"},
        {"duplicate id", {record(2, 0, 0, 0), record(2, 1, 0, 0)}, "node id 2 appears twice"},
        {"link 0", {record(1, 0, 0, 0, 1, Ids{2, 0}), record(2, 0, 0, 0)}, "node 1 links to missing node 0"},
        {"link above the count", {record(1, 0, 0, 0), record(2, 0, 0, 0, 1, Ids{3})}, "node 2 links to missing node 3"},
        {"position beyond float range", {record(1, 0, 0, 0, 1, Ids{2}), farAway}, "node 2 lies at a position"},
        {"NaN height", {record(1, 0, 0, 0, 1, Ids{2}), notANumber}, "node 2 lies at a position"},
        {"infinite z", {record(1, 0, 0, 0, 1, Ids{2}), infinite}, "node 2 lies at a position"},
    };
    for (const Case& c : cases) {
        OrvaneMap map;
        map.SaveNode = c.records;
        engine::Result<> started = map.Init();
        EXPECT_FALSE(started.ok()) << c.name;
        EXPECT_NE(started.error().find(c.errorPart), std::string::npos) << c.name << ": " << started.error();
        // A refused Init is all or nothing: no node array, no octree items, and SaveNode still
        // holds the records, so the map serializes to the same bytes as its input.
        EXPECT_TRUE(map.NodesArray().empty()) << c.name;
        EXPECT_EQ(map.workerOctree().Count(), 0) << c.name;
        // Compared as bytes: a NaN field never equals itself.
        EXPECT_EQ(map.Serialize(), NavigationMapCodec::Encode(std::nullopt, nullptr, c.records)) << c.name;
    }
}

TEST(OrvaneMapSearch, NearestNodeWithinTheRadius) {
    auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 20, 0, 0, 2, Ids{1})});
    EXPECT_EQ(map->SearchNode({3, 0, 0}).Id, 1u);
    EXPECT_EQ(map->SearchNode({10, 0, 0}).Id, 1u);  // exactly 10 from node 1, equal to node 2: the first answer
    EXPECT_EQ(map->SearchNode({10.5f, 0, 0}).Id, 2u);
    EXPECT_EQ(map->SearchNode({0, 10, 0}).Id, 1u);  // the radius of 10 is inclusive
    EXPECT_EQ(map->SearchNode({0, 10.01f, 0}).Id, 0u);
    EXPECT_EQ(map->SearchNode({0, 15, 0}, 20).Id, 1u);
    EXPECT_EQ(map->SearchNode({0, 15, 0}, -1).Id, 0u);  // no radius given: the map's 10
    EXPECT_EQ(map->SearchNode({kNaN, 0, 0}).Id, 0u);

    // Node 1 is nearer but on layer 1, so a search on layer 2 alone gives node 2, which is 17
    // away. With radius 5 that node is out of reach and the answer is 0.
    EXPECT_EQ(map->SearchNearestNode({3, 0, 0}, LayerIdSet{2}, 20), 2u);
    EXPECT_EQ(map->SearchNearestNode({3, 0, 0}, LayerIdSet{1, 2}, 20), 1u);
    EXPECT_EQ(map->SearchNearestNode({3, 0, 0}, LayerIdSet{2}, 5), 0u);
    EXPECT_EQ(map->SearchNearestNode({3, 0, 0}, LayerIdSet{3}, 100), 0u);
}

TEST(OrvaneMapSearch, EqualDistancesGoToTheOctreesFirstAnswer) {
    // Nine indexed nodes split the octree's root (centre (1, 1, 1)). Node 1 lies in octant 1, node 2 in octant 0,
    // both 2 from the query: octant 0 answers first, so node 2 wins although its record comes later.
    std::vector<OrvaneNodeFile> records{record(1, 0, 0, 5, 1, Ids{2}), record(2, 0, 0, 5, 1, Ids{1})};
    // X is set by hand because cell indices are unsigned and cannot hold -1. The nodes end up at x
    // = 3 and x = -1, on either side of the query's x = 1.
    records[0].X = 3;
    records[1].X = -1;
    for (std::uint32_t id = 3; id <= 9; ++id) records.push_back(record(id, 100, 100, 100, 1, Ids{1}));
    auto map = startedMap(records);
    // The split is what this test depends on: in an unsplit root both nodes would sit in one list
    // in insertion order, and node 1 would answer first.
    ASSERT_TRUE(map->workerOctree().Root().HasChildren());
    EXPECT_EQ(map->SearchNode({1, 5, 0}).Id, 2u);
}

TEST(OrvaneMapSearch, GetLineNeedsANodeAtBothEnds) {
    auto map = startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, 0, 1, Ids{1})});
    OrvaneLine line = map->GetLine({0, 0, 0}, {1, 0, 0}, false);
    EXPECT_EQ(line.Status, OrvaneLine::LineStatus::Full);
    EXPECT_EQ(line.Nodes.size(), 2u);
    // Both points are at least 50 from either node, beyond the map's radius of 10. An end without
    // a node gives NotValid and an empty list, whereas a walk that stops midway keeps the nodes it
    // picked.
    for (const OrvaneVector3& far : {OrvaneVector3(0, 0, 50), OrvaneVector3(-50, 0, 0)}) {
        EXPECT_EQ(map->GetLine(far, {1, 0, 0}, false).Status, OrvaneLine::LineStatus::NotValid);
        EXPECT_EQ(map->GetLine({0, 0, 0}, far, false).Status, OrvaneLine::LineStatus::NotValid);
        EXPECT_TRUE(map->GetLine({0, 0, 0}, far, false).Nodes.empty());
    }
}

// Two sectors: a plain node and a parent of size 3 whose child lies in the second sector.
OrvaneMap::BakeSectors bakedSectors() {
    // Nodes are made as shared pointers because the returned sectors must keep them alive after
    // this function ends; Parent, Childs and Links are given only raw addresses.
    auto node = [](std::uint32_t id, std::uint16_t x, float y) {
        auto n = std::make_shared<OrvaneNode>();
        n->Id = id;
        n->IndexX = x;
        n->X = x;
        n->Y = y;
        n->Layer = 1;
        return n;
    };
    auto first = node(1, 0, 0);
    auto centre = node(2, 1, 0.5f);
    auto child = node(3, 2, 0);
    // centre is the one node that gets no links of its own, although first links to it. Read back,
    // it is a record without links, whose array entry stays empty after Init.
    centre->size = 3;
    child->Parent = centre.get();
    centre->Childs.push_back(child.get());
    // Linked in this order; the file keeps the most recent link first.
    first->Links.Add(centre.get());
    first->Links.Add(child.get());
    child->Links.Add(first.get());
    return {{first, centre}, {child}};
}

// Serves as the expected output of saving bakedSectors() and as the input of the reading tests, so
// the two must be changed together.
const std::vector<std::uint8_t> kBakedFile = {
    0x0A, 0x01, 'b',                                                               // Name
    0x12, 0x12, 0x0A, 0x10, 0x08, 0x01, 0x18, 0x01, 0x25, 0x00, 0x00, 0x80, 0x3F,  // layer 1
    0x28, 0x01, 0x5D, 0x00, 0x00, 0x80, 0x3F,                                      //
    0x1A, 0x0A, 0x08, 0x01, 0x38, 0x01, 0x48, 0x01, 0x50, 0x03, 0x50, 0x02,        // node 1, links [3, 2]
    0x1A, 0x12, 0x08, 0x01, 0x10, 0x01, 0x25, 0x00, 0x00, 0x80, 0x3F, 0x2D, 0x00,  // node 2 at (1, 0.5, 0)
    0x00, 0x00, 0x3F, 0x38, 0x02, 0x48, 0x03,                                      //   size 3, no links
    0x1A, 0x11, 0x08, 0x01, 0x10, 0x02, 0x25, 0x00, 0x00, 0x00, 0x40, 0x38, 0x03,  // node 3 at (2, 0, 0)
    0x40, 0x02, 0x48, 0x01, 0x50, 0x01,                                            //   parent 2, links [1]
};

using OrvaneMapFile = TempDir;

TEST_F(OrvaneMapFile, SaveWritesTheBakedNodesSectorBySector) {
    OrvaneMap map;
    map.Name = "b";
    map.Layers = std::make_unique<OrvaneMapLayerManager>(std::vector{layer(1)});
    OrvaneMap::BakeSectors sectors = bakedSectors();
    map.SetBakeNodes(sectors);
    ASSERT_EQ(map.Nodes.size(), 3u);
    engine::Result<> saved = map.Save(file("baked.nav"));
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(contents(file("baked.nav")), kBakedFile);
    ASSERT_TRUE(map.SaveNode.has_value());
    EXPECT_TRUE(map.SaveNode->empty());
    EXPECT_FALSE(std::filesystem::exists(file("baked.nav.tmp")));
    EXPECT_FALSE(map.Save(file("no/such/folder/baked.nav")).ok());
}

TEST_F(OrvaneMapFile, ReadThenInitServesTheSavedMap) {
    std::filesystem::path path = file("map.nav");
    ASSERT_TRUE(WholeFile::Replace(path, kBakedFile).ok());
    OrvaneMap map;
    engine::Result<> read = map.ReadFile(path);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(map.Name, "b");
    ASSERT_EQ(map.SaveNode->size(), 3u);
    // SaveNode is in file order from index 0, so index 2 is node 3. The node array below is
    // indexed by id, so its index 2 is node 2.
    EXPECT_EQ((*map.SaveNode)[2].Parent, 2u);
    ASSERT_TRUE(map.Init().ok());
    EXPECT_EQ(map.SearchNode({2, 0, 0}).Id, 3u);
    EXPECT_EQ(map.NodesArray()[2].Id, 0u);  // the parent was stored without links
    EXPECT_EQ(*map.WorkerIndexMapping().Find(1, 0), Ids{2});
    EXPECT_EQ(map.Layers->GetById(1), layer(1));

    EXPECT_FALSE(OrvaneMap().ReadFile(file("missing.nav")).ok());
}

TEST_F(OrvaneMapFile, SavingAReadMapWithoutABakeIsRefused) {
    std::filesystem::path path = file("map.nav");
    ASSERT_TRUE(WholeFile::Replace(path, kBakedFile).ok());
    OrvaneMap map;
    ASSERT_TRUE(map.ReadFile(path).ok());
    engine::Result<> beforeInit = map.Save(path);
    EXPECT_FALSE(beforeInit.ok());
    EXPECT_NE(beforeInit.error().find("3 node records"), std::string::npos) << beforeInit.error();
    ASSERT_TRUE(map.Init().ok());
    // Init has emptied SaveNode by now, so a check of that list alone would let this save through
    // and overwrite the file without its nodes. The refusal has to outlast Init.
    EXPECT_FALSE(map.Save(path).ok());
    EXPECT_EQ(contents(path), kBakedFile);

    // A bake, even one without nodes, replaces them on purpose.
    map.SetBakeNodes({});
    ASSERT_TRUE(map.Save(path).ok());
    // The name takes 3 bytes and the layer 20, so the first 23 bytes are the file without node
    // records.
    EXPECT_EQ(contents(path), std::vector<std::uint8_t>(kBakedFile.begin(), kBakedFile.begin() + 23));
}

TEST_F(OrvaneMapFile, AReadMapWithoutRecordsSavesItsNameAndLayers) {
    std::filesystem::path path = file("layers.nav");
    std::vector<std::uint8_t> layersOnly(kBakedFile.begin(), kBakedFile.begin() + 23);
    ASSERT_TRUE(WholeFile::Replace(path, layersOnly).ok());
    OrvaneMap map;
    ASSERT_TRUE(map.ReadFile(path).ok());
    map.Name = "c";
    ASSERT_TRUE(map.Save(path).ok());
    // Index 2 is the single letter of the name; all other bytes must come back unchanged.
    layersOnly[2] = 'c';
    EXPECT_EQ(contents(path), layersOnly);
}

TEST_F(OrvaneMapFile, FailedReadChangesNothing) {
    std::filesystem::path path = file("cut.nav");
    ASSERT_TRUE(WholeFile::Replace(path, std::vector<std::uint8_t>{0x1A, 0x09}).ok());
    OrvaneMap map;
    // Set before the read, so that a decoder writing straight into the map would be caught
    // overwriting it.
    map.Name = "kept";
    engine::Result<> read = map.ReadFile(path);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error().find("do not decode"), std::string::npos) << read.error();
    EXPECT_EQ(map.Name, "kept");
    EXPECT_EQ(map.Layers, nullptr);
}

TEST(OrvaneMapMessage, DeserializeGivesTheMapOrThrows) {
    OrvaneMap map = netclient::BaseMessage::Deserialize<OrvaneMap>(kBakedFile);
    EXPECT_EQ(map.Name, "b");
    ASSERT_TRUE(map.SaveNode.has_value());
    EXPECT_EQ(map.SaveNode->size(), 3u);
    // Before Init the map still holds its records, so Serialize reproduces the input byte for
    // byte, even though Save refuses a map in this state.
    EXPECT_EQ(map.Serialize(), kBakedFile);
    EXPECT_THROW(netclient::BaseMessage::Deserialize<OrvaneMap>(netclient::Bytes{0x1A, 0x09}), netclient::DecodeError);
}

TEST(OrvaneMapMessage, AMovedMapStillWalksItsOwnGrid) {
    // The source map is destroyed at the end of this statement. If Line still pointed at the
    // source's grid or nodes, the GetLine call below would read freed memory.
    OrvaneMap moved(std::move(*startedMap({record(1, 0, 0, 0, 1, Ids{2}), record(2, 1, 0, 0, 1, Ids{1})})));
    OrvaneLine line = moved.GetLine({0, 0, 0}, {1, 0, 0}, false);
    EXPECT_EQ(line.Status, OrvaneLine::LineStatus::Full);
    OrvaneMap assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetLine({0, 0, 0}, {1, 0, 0}, false).Nodes.size(), 2u);
    // Links must survive both moves too, not only the nodes and the grid.
    EXPECT_EQ(assigned.NodesArray()[1].Links[0], 2u);
}

}  // namespace
}  // namespace navigation
