/*
 * Runs ColumnWalk::Walk on hand-written columns of hits and checks the nodes it adds. A
 * BakeLayerTable is built first in each test, since the walk looks up there how a hit's layer
 * behaves. Both Build and Walk report bad input through their result, so setup steps are asserted
 * before any node is read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/bake/ColumnWalk.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using testing::layer;

// Layers of the column tests: 1 plain, 2 projects onto lower hits, 3 cuts, 4 is opaque, 5 is left out of the
// graph, 6 keeps its layer under a projection.
std::vector<OrvaneMapLayer> columnLayers() {
    // The ids run from 1 but the indices from 0, so layers[1] below is layer 2 and layers[5] is
    // layer 6.
    std::vector<OrvaneMapLayer> layers = {layer(1), layer(2), layer(3), layer(4), layer(5), layer(6)};
    layers[1].ProjectionLower = true;
    layers[2].Cut = true;
    layers[3].Transparent = false;
    layers[4].ExcludeGraph = true;
    layers[5].IgnoreProjection = true;
    return layers;
}

// The part of a node that the column cases compare. Equality lets whole vectors be compared, which
// checks count, order and content together.
struct Made {
    float y;
    std::uint8_t layer;
    bool operator==(const Made&) const = default;
};

// The cast to int matters: a std::uint8_t would be streamed as a character. GoogleTest finds this
// function by its name and its argument's namespace.
void PrintTo(const Made& made, std::ostream* out) { *out << "(" << made.y << ", layer " << int(made.layer) << ")"; }

TEST(ColumnWalk, HitsBecomeNodesByTheirLayers) {
    struct Case {
        std::string name;
        std::vector<ColumnHit> hits;  // highest first
        // The room needed under a hit that made a node: with 2, a floor 3 below gets its own node
        // and a floor 1.5 below does not.
        float heightMin;
        std::vector<Made> nodes;
    };
    const Case cases[] = {
        {"floor and roof far enough apart: roof first", {{{0, 3, 0}, 1}, {{0, 0, 0}, 1}}, 2, {{3, 1}, {0, 1}}},
        {"a roof too low: the floor is skipped", {{{0, 1.5f, 0}, 1}, {{0, 0, 0}, 1}}, 2, {{1.5f, 1}}},
        {"a projecting layer makes no node and lends its layer below", {{{0, 3, 0}, 2}, {{0, 0, 0}, 0}}, 2, {{0, 2}}},
        {"projection replaces an assigned layer", {{{0, 3, 0}, 2}, {{0, 0, 0}, 1}}, 2, {{0, 2}}},
        {"unless that layer ignores projection", {{{0, 3, 0}, 2}, {{0, 0, 0}, 6}}, 2, {{0, 6}}},
        {"a cut ends the column without a node", {{{0, 3, 0}, 3}, {{0, 0, 0}, 1}}, 2, {}},
        {"an opaque layer makes its node and nothing below", {{{0, 3, 0}, 4}, {{0, 0, 0}, 1}}, 2, {{3, 4}}},
        {"a layer outside the graph makes no node; the column goes on", {{{0, 3, 0}, 5}, {{0, 0, 0}, 1}}, 2, {{0, 1}}},
        {"hits without layer make nodes of no layer", {{{0, 0, 0}, 0}}, 2, {{0, 0}}},
    };
    const std::vector<OrvaneMapLayer> layers = columnLayers();
    BakeLayerTable table;
    ASSERT_TRUE(BakeLayerTable::Build(layers, table).ok());
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<OrvaneNode>> nodes;
        ASSERT_TRUE(ColumnWalk::Walk(c.hits, 4, 7, c.heightMin, table, nodes).ok()) << c.name;
        std::vector<Made> made;
        for (const auto& node : nodes) {
            made.push_back({node->Y, node->Layer});
            EXPECT_EQ(node->IndexX, 4);
            EXPECT_EQ(node->IndexZ, 7);
        }
        EXPECT_EQ(made, c.nodes) << c.name;
    }
}

TEST(ColumnWalk, NodesSitAtTheHitPoints) {
    BakeLayerTable table;
    ASSERT_TRUE(BakeLayerTable::Build({layer(1)}, table).ok());
    std::vector<std::shared_ptr<OrvaneNode>> nodes;
    // The hit point differs from the cell (0, 0), which shows that the position comes from the hit
    // and not from the indices.
    ASSERT_TRUE(ColumnWalk::Walk({{{2.5f, 1.25f, -3}, 1}}, 0, 0, 2, table, nodes).ok());
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->X, 2.5f);
    EXPECT_EQ(nodes[0]->Y, 1.25f);
    EXPECT_EQ(nodes[0]->Z, -3);
    EXPECT_EQ(nodes[0]->Id, 0u) << "ids are given by the bake";
}

TEST(ColumnWalk, ALayerTheTableLacksFails) {
    BakeLayerTable table;
    ASSERT_TRUE(BakeLayerTable::Build({layer(1)}, table).ok());
    std::vector<std::shared_ptr<OrvaneNode>> nodes;
    engine::Result<> walked = ColumnWalk::Walk({{{0, 0, 0}, 9}}, 0, 0, 2, table, nodes);
    EXPECT_FALSE(walked.ok());
    // The error must name the id that was not found.
    EXPECT_NE(walked.error().find("9"), std::string::npos);
}

TEST(BakeLayerTable, RefusesRepeatedIdsAndIdZero) {
    BakeLayerTable table;
    EXPECT_FALSE(BakeLayerTable::Build({layer(1), layer(1)}, table).ok());
    // Id 0 is refused because it stands for "no layer" on hits and nodes.
    EXPECT_FALSE(BakeLayerTable::Build({layer(0)}, table).ok());
    ASSERT_TRUE(BakeLayerTable::Build({layer(3)}, table).ok());
    EXPECT_NE(table.Find(3), nullptr);
    EXPECT_EQ(table.Find(0), nullptr);
    // Layer 0 and an id absent from the table have no entry, so fallbacks answer for them:
    // transparent, and a link height of 0.5. Layer 3 answers with its own height of 1.
    EXPECT_TRUE(table.Transparent(0));
    EXPECT_EQ(table.LinkHeight(0), 0.5f);
    EXPECT_EQ(table.LinkHeight(7), 0.5f);
    EXPECT_EQ(table.LinkHeight(3), 1.0f);
}

}  // namespace
}  // namespace navigation
