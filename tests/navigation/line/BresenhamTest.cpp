/*
 * Tests the walk between two nodes over the grid's cells, and the path smoothing that depends on
 * it. The tests build a started map from a few records, take nodes out of its node array by id and
 * call the map's Line member. Most then compare the ids that come back. Record ids run from 1
 * without gaps, because the node array is indexed by id and its entry 0 is empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/line/Bresenham.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using testing::record;
using testing::startedMap;
using Status = OrvaneLine::LineStatus;
using Ids = std::vector<std::uint32_t>;

// Keeps the order of the nodes, so comparing ids checks the walking direction as well as the
// choice.
Ids idsOf(const std::vector<WorkNode>& nodes) {
    Ids out;
    for (const WorkNode& node : nodes) out.push_back(node.Id);
    return out;
}

// The cases fill these fields by position, so their order matters. picked is in walking order,
// which may run from end to start; when the status is not Full, it holds the nodes picked before
// the walk stopped.
struct LineCase {
    std::string name;
    std::vector<OrvaneNodeFile> records;
    std::uint32_t start;
    std::uint32_t end;
    bool ignoreLayers;
    float heightMax;
    Status status;
    Ids picked;
};

TEST(Bresenham, LineWalksTheCellsAndPicksNodesWithinTheStep) {
    // Each height is compared with the node picked before it. In the second case node 3 at 0.3
    // fits the start height 0 within 0.5, and node 4 at 0.6 then fits because it is only 0.3 above
    // node 3. The line is Full although the end, node 2 at 0.9, is not picked.
    const LineCase cases[] = {
        {"one cell", {record(1, 3, 3, 0)}, 1, 1, false, 0.5f, Status::Full, {1}},
        {"toward the lower end: walked from the end's cell, the first compared with start.Y",
         {record(1, 5, 5, 0), record(2, 2, 5, 0.9f), record(3, 2, 5, 0.3f), record(4, 3, 5, 0.6f),
          record(5, 4, 5, 0.3f)},
         1,
         2,
         false,
         0.5f,
         Status::Full,
         {3, 4, 5, 1}},
        {"a cell missing from the grid",
         {record(1, 0, 0, 0), record(2, 1, 0, 0), record(3, 3, 0, 0)},
         1,
         3,
         false,
         1,
         Status::OutOfTheRange,
         {1, 2}},
        {"the step limit is strict",
         {record(1, 0, 0, 0), record(2, 1, 0, 0.2f)},
         1,
         2,
         false,
         0.2f,
         Status::NotFull,
         {1}},
        {"the first node within the step in grid order",
         {record(1, 0, 0, 0), record(2, 1, 0, 3), record(3, 1, 0, 0), record(4, 1, 0, 0.5f)},
         1,
         3,
         false,
         2,
         Status::Full,
         {1, 3}},
        {"steep: z is the major axis",
         {record(1, 0, 0, 0), record(2, 0, 1, 0), record(3, 1, 2, 0), record(4, 1, 3, 0)},
         1,
         4,
         false,
         1,
         Status::Full,
         {1, 2, 3, 4}},
        {"steep and toward lower z",
         {record(1, 1, 3, 0), record(2, 1, 2, 0), record(3, 0, 1, 0), record(4, 0, 0, 0)},
         1,
         4,
         false,
         1,
         Status::Full,
         {4, 3, 2, 1}},
        {"diagonal",
         {record(1, 0, 0, 0), record(2, 1, 1, 0), record(3, 2, 2, 0)},
         1,
         3,
         false,
         1,
         Status::Full,
         {1, 2, 3}},
        {"other layers do not count",
         {record(1, 0, 0, 0, 1), record(2, 1, 0, 0, 2), record(3, 2, 0, 0, 1)},
         1,
         3,
         false,
         1,
         Status::NotFull,
         {1}},
        {"unless ignored",
         {record(1, 0, 0, 0, 1), record(2, 1, 0, 0, 2), record(3, 2, 0, 0, 1)},
         1,
         3,
         true,
         1,
         Status::Full,
         {1, 2, 3}},
        {"a record without links is no node to walk on",
         {record(1, 0, 0, 0), record(2, 1, 0, 0, 1, std::nullopt), record(3, 2, 0, 0)},
         1,
         3,
         true,
         1,
         Status::NotFull,
         {1}},
    };
    for (const LineCase& c : cases) {
        auto map = startedMap(c.records);
        OrvaneLine line =
            map->Line.Line(map->NodesArray()[c.start], map->NodesArray()[c.end], c.ignoreLayers, c.heightMax);
        EXPECT_EQ(line.Status, c.status) << c.name;
        EXPECT_EQ(idsOf(line.Nodes), c.picked) << c.name;
    }
}

TEST(Bresenham, LongShallowLineStepsTheMinorAxisAtTheMidpoints) {
    // From (0, 0) to (4, 2): error starts at 2 and loses 2 per cell, so z steps after cells 1 and 3.
    std::vector<OrvaneNodeFile> records{record(1, 0, 0, 0), record(2, 1, 0, 0), record(3, 2, 1, 0), record(4, 3, 1, 0),
                                        record(5, 4, 2, 0)};
    auto map = startedMap(records);
    OrvaneLine line = map->Line.Line(map->NodesArray()[1], map->NodesArray()[5], false, 1);
    // An error of exactly 0 does not step: 2 - 2 = 0 keeps cell 1 at z = 0, and only the next -2
    // moves z.
    EXPECT_EQ(line.Status, Status::Full);
    EXPECT_EQ(idsOf(line.Nodes), (Ids{1, 2, 3, 4, 5}));
}

struct SmoothCase {
    std::string name;
    std::vector<float> heights;  // one node per cell along x
    Ids smoothed;
};

TEST(Bresenham, LinerPathKeepsTheCornersBetweenFullLines) {
    // The height limit is 0.2 for all cases, so a rise of 0.5 between neighbours blocks the view.
    // With heights 0, 0, 0, 0.5 node 1 reaches node 3 but not node 4, so node 2 is dropped and
    // node 3 stays as a corner.
    const SmoothCase cases[] = {
        {"A sees D", {0, 0, 0, 0}, {1, 4}},
        {"no line is full", {0, 0.5f, 1}, {1, 2, 3}},
        {"A sees C but not D", {0, 0, 0, 0.5f}, {1, 3, 4}},
        {"A sees C, D sees E", {0, 0, 0, 0.5f, 0.5f}, {1, 3, 4, 5}},
        {"A sees nothing, B sees D", {0, 0.5f, 0.5f, 0.5f}, {1, 2, 4}},
        {"two nodes in sight", {0, 0}, {1, 2}},
        {"two nodes out of sight", {0, 1}, {1, 2}},
    };
    for (const SmoothCase& c : cases) {
        std::vector<OrvaneNodeFile> records;
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            records.push_back(
                record(static_cast<std::uint32_t>(i + 1), static_cast<std::uint16_t>(i), 0, c.heights[i]));
        }
        auto map = startedMap(records);
        // Skips the empty entry 0; the records were made in id order along x, so array order is
        // path order.
        std::vector<WorkNode> path(map->NodesArray().begin() + 1, map->NodesArray().end());
        std::optional<std::vector<WorkNode>> smoothed = map->Line.LinerPath(path, false, 0.2f);
        ASSERT_TRUE(smoothed.has_value()) << c.name;
        EXPECT_EQ(idsOf(*smoothed), c.smoothed) << c.name;
    }
}

TEST(Bresenham, LinerPathNeedsTwoNodes) {
    auto map = startedMap({record(1, 0, 0, 0)});
    // Too short a path gives no value at all, not an empty or unchanged path.
    EXPECT_FALSE(map->Line.LinerPath({}, false, 0.2f).has_value());
    EXPECT_FALSE(map->Line.LinerPath({map->NodesArray()[1]}, false, 0.2f).has_value());
}

}  // namespace
}  // namespace navigation
