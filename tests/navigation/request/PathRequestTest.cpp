// The answers of single path requests on small drawn maps, with inline workers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/navigation/request/RequestFixture.h"

namespace navigation {
namespace {

using netclient::OrvaneVector3;
using testing::answer;
using testing::drawnRecords;
using testing::Ids;
using testing::idsOf;
using testing::inlineConfig;
using testing::kDestinationId;
using testing::layer;
using testing::maskOf;
using testing::startedMap;

// Each digit in a row is a node on that layer and a dot is a gap; columns run along x and rows
// along z. Ids count from 1 in reading order and skip the gaps. Layers 1 and 2 both exist on the
// map, so whether layer 2 may be used depends on the mask alone.
std::unique_ptr<OrvaneMap> drawnMap(const std::vector<std::string>& rows,
                                    const std::vector<std::vector<float>>& heights = {}) {
    return startedMap(drawnRecords(rows, heights), {layer(1), layer(2)}, inlineConfig());
}

// A way around a gap: from id 1 at (0, 0) to id 2 at (2, 0) the search goes 1, 3, 6, 4, 2.
const std::vector<std::string> kDetour = {
    "1.1",
    "1.1",
    "111",
};

// Switches the pre-check off, so that a clear line cannot answer Line before the search has run.
NavigationMask searchMask(std::initializer_list<std::uint8_t> layers = {1}) {
    NavigationMask mask = maskOf(layers);
    mask.PreLiner = PreLinerType::Off;
    return mask;
}

TEST(PathRequest, NodesNearTheEndsDecideTheTrivialAnswers) {
    auto map = drawnMap({"11111"});
    NavigationMask mask = maskOf({1});
    struct Case {
        const char* name;
        OrvaneVector3 start;
        OrvaneVector3 end;
        PathStatus status;
    };
    // The nodes lie at x 0 to 4, so a start at x 30 is 26 away from the nearest. Its end is out of
    // reach too, and NotFoundStart shows that the start decides first.
    const Case cases[] = {
        {"start farther than 10 from every node; the end is not looked at",
         {30, 0, 0},
         {50, 0, 0},
         PathStatus::NotFoundStart},
        {"end farther than 10 from every node", {0, 0, 0}, {0, 0, 20}, PathStatus::NotFoundEnd},
    };
    for (const Case& c : cases) {
        OrvanePath path = answer(*map, c.start, c.end, &mask);
        EXPECT_EQ(path.Status, c.status) << c.name;
        EXPECT_TRUE(path.Nodes.empty()) << c.name;
        EXPECT_FALSE(path.Diagnostics.IsActive()) << c.name;
    }

    // Without nodes nothing is near the start, so a started but empty map gives the same answer as
    // a start that is too far away.
    OrvaneMap empty;
    ASSERT_TRUE(empty.Init(inlineConfig()).ok());
    EXPECT_EQ(answer(empty, {0, 0, 0}, {1, 0, 0}, &mask).Status, PathStatus::NotFoundStart);
}

TEST(PathRequest, StartAndEndOnOneNodeAnswerTooCloseWithTheRequestedSpot) {
    auto map = drawnMap({"111"}, {{0.5f, 0, 0}});
    NavigationMask mask = maskOf({1});
    // Both positions resolve to node 1. The single answer node mixes two sources: X and Z come
    // from the request, while height, size, layer and links come from node 1.
    OrvanePath path = answer(*map, {0, 0, 0}, {0.3f, 7, 0.2f}, &mask);
    EXPECT_EQ(path.Status, PathStatus::TooClose);
    ASSERT_EQ(path.Nodes.size(), 1u);
    const WorkNode& spot = path.Nodes[0];
    EXPECT_EQ(spot.Id, kDestinationId);
    EXPECT_FLOAT_EQ(spot.X, 0.3f);
    EXPECT_FLOAT_EQ(spot.Z, 0.2f);
    EXPECT_FLOAT_EQ(spot.Y, 0.5f) << "the node's height, not the requested one";
    EXPECT_EQ(spot.Size, 1);
    EXPECT_EQ(spot.Layer, 1);
    // NodesArray is indexed by id, so entry 1 is the node with Id 1.
    EXPECT_EQ(spot.Links.size(), map->NodesArray()[1].Links.size());
    EXPECT_FALSE(path.Diagnostics.IsActive());
}

TEST(PathRequest, OneLayerPreCheckAnswersAStraightLineBelowAFifthOfTheLift) {
    // Heights climb by 0.05 a cell; with MaxLiftAngle 1 a straight line may rise less than 0.2 in all.
    auto map = drawnMap({"1111"}, {{0, 0.05f, 0.1f, 0.2f}});
    NavigationMask mask = maskOf({1});
    mask.MaxLiftAngle = 1;

    // The node at x 2 has height 0.1, a rise below 1 / 5 = 0.2, so the line is taken without a
    // search.
    OrvanePath line = answer(*map, {0, 0, 0}, {2, 0, 0.1f}, &mask);
    EXPECT_EQ(line.Status, PathStatus::Line);
    ASSERT_EQ(line.Nodes.size(), 2u);
    EXPECT_EQ(line.Nodes[0].Id, 1u);
    EXPECT_EQ(line.Nodes[1].Id, kDestinationId);
    EXPECT_FLOAT_EQ(line.Nodes[1].Z, 0.1f);
    EXPECT_TRUE(line.Diagnostics.IsActive());

    // The node at x 3 has height 0.2, which is not below 0.2. The search also ends up with just
    // two nodes, so the status is what tells the two routes apart.
    OrvanePath searched = answer(*map, {0, 0, 0}, {3, 0, 0}, &mask);
    EXPECT_EQ(searched.Status, PathStatus::Complete) << "a rise of exactly 0.2 skips the pre-check";
    EXPECT_EQ(idsOf(searched.Nodes), (Ids{1, 4}));
}

TEST(PathRequest, UseMaskPreCheckAllowsTheWholeLiftButOnlyMaskLayersOnTheLine) {
    NavigationMask useMask = maskOf({1});
    useMask.PreLiner = PreLinerType::UseMask;

    auto rising = drawnMap({"11111"}, {{0, 0.05f, 0.1f, 0.15f, 0.2f}});
    // The rise of 0.2 from x 0 to x 4 passes here, while the same rise under OneLayer below has to
    // be searched.
    EXPECT_EQ(answer(*rising, {0, 0, 0}, {4, 0, 0}, &useMask).Status, PathStatus::Line);
    NavigationMask oneLayer = maskOf({1});
    EXPECT_EQ(answer(*rising, {0, 0, 0}, {4, 0, 0}, &oneLayer).Status, PathStatus::Complete);

    auto crossing = drawnMap({"11211"});
    EXPECT_EQ(answer(*crossing, {0, 0, 0}, {4, 0, 0}, &useMask).Status, PathStatus::Impossible)
        << "a layer-2 node on the line: no shortcut, and the search may not cross it";
    // With layer 2 allowed the node at x 2 no longer breaks the line. The changed layer set also
    // gives a new cache key, so no earlier result can answer.
    useMask.AddLayer(2);
    EXPECT_EQ(answer(*crossing, {0, 0, 0}, {4, 0, 0}, &useMask).Status, PathStatus::Line);
}

TEST(PathRequest, SearchAnswerEndsAtTheRequestedSpotUnlessSmoothed) {
    auto map = drawnMap(kDetour);
    NavigationMask mask = searchMask();
    mask.Lianer = false;
    // The end at x 2.2 resolves to node 2 at x 2. The search stops there, and the requested spot
    // is added behind it as an extra node.
    OrvanePath raw = answer(*map, {0, 0, 0}, {2.2f, 0, 0}, &mask);
    EXPECT_EQ(raw.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(raw.Nodes), (Ids{1, 3, 6, 4, 2, kDestinationId}));
    EXPECT_DOUBLE_EQ(raw.TotalCost, 11);
    EXPECT_FLOAT_EQ(raw.Nodes.back().X, 2.2f);
    EXPECT_TRUE(raw.Diagnostics.IsActive());

    // Lianer is part of the cache key, so this request is searched again. Smoothing drops node 3,
    // and the path then ends on node 2 at x 2, not at the requested 2.2.
    mask.Lianer = true;
    OrvanePath smoothed = answer(*map, {0, 0, 0}, {2.2f, 0, 0}, &mask);
    EXPECT_EQ(smoothed.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(smoothed.Nodes), (Ids{1, 6, 4, 2}));
}

TEST(PathRequest, RepeatedRequestIsAnsweredFromTheCache) {
    auto map = drawnMap(kDetour);
    NavigationMask mask = searchMask();
    OrvanePath first = answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
    // A hit brings back status and nodes, but no cost and no active timing, just as Clone leaves
    // them. Other tests here use IsActive to tell a search from a hit.
    OrvanePath second = answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
    EXPECT_EQ(first.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(first.Nodes), (Ids{1, 6, 4, 2}));
    EXPECT_DOUBLE_EQ(first.TotalCost, 11);
    EXPECT_TRUE(first.Diagnostics.IsActive());

    EXPECT_EQ(second.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(second.Nodes), (Ids{1, 6, 4, 2, kDestinationId})) << "a hit gets the requested spot appended";
    EXPECT_EQ(second.TotalCost, 0);
    EXPECT_FALSE(second.Diagnostics.IsActive());
}

TEST(PathRequest, IgnoreCashNeitherReadsNorFillsTheCache) {
    auto map = drawnMap(kDetour);
    NavigationMask mask = searchMask();
    mask.IgnoreCash = true;
    answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
    OrvanePath second = answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
    EXPECT_TRUE(second.Diagnostics.IsActive()) << "searched again";
    EXPECT_EQ(idsOf(second.Nodes), (Ids{1, 6, 4, 2}));

    // IgnoreCash is not part of the key, so this request would find anything the two before it had
    // stored. Active timing therefore proves that they stored nothing.
    mask.IgnoreCash = false;
    EXPECT_TRUE(answer(*map, {0, 0, 0}, {2, 0, 0}, &mask).Diagnostics.IsActive()) << "nothing was stored";
}

TEST(PathRequest, SearchOutOfBudgetAnswersNotFullAndIsNotCached) {
    auto map = drawnMap(kDetour);
    NavigationMask mask = searchMask();
    // With no iterations the search never leaves node 1.
    mask.MaxIteration = 0;
    OrvanePath smoothed = answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
    EXPECT_EQ(smoothed.Status, PathStatus::NotFull);
    EXPECT_TRUE(smoothed.Nodes.empty()) << "a path of one node smooths to nothing";

    mask.Lianer = false;
    // Both attempts use one key, so the second would be a hit if the first partial result had been
    // kept. The nodes hold only the start and the requested spot with the gap between them
    // unsearched, so a caller has to look at the status before walking such a path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OrvanePath raw = answer(*map, {0, 0, 0}, {2, 0, 0}, &mask);
        EXPECT_EQ(raw.Status, PathStatus::NotFull);
        EXPECT_EQ(idsOf(raw.Nodes), (Ids{1, kDestinationId}));
        EXPECT_TRUE(raw.Diagnostics.IsActive()) << "attempt " << attempt << " searched";
    }
}

TEST(PathRequest, NoPathBetweenTheEndsAnswersImpossible) {
    // The empty cell at x 2 separates nodes 2 and 3, and with a single row there is no way around
    // it.
    auto map = drawnMap({"11.11"});
    NavigationMask mask = searchMask();
    OrvanePath path = answer(*map, {0, 0, 0}, {4, 0, 0}, &mask);
    EXPECT_EQ(path.Status, PathStatus::Impossible);
    EXPECT_TRUE(path.Nodes.empty());
    EXPECT_TRUE(path.Diagnostics.IsActive());
}

TEST(PathRequest, EndOnAForbiddenLayerIsReplacedByTheNearestAllowedNodeTowardTheStart) {
    auto map = drawnMap({"11112"});
    NavigationMask mask = searchMask();
    mask.Lianer = false;
    // Node 5 at x 4 is on layer 2, which the mask forbids. Going from there toward the start, node
    // 4 at x 3 is the first allowed one and becomes the end.
    OrvanePath searched = answer(*map, {0, 0, 0}, {4, 0, 0}, &mask);
    EXPECT_EQ(searched.Status, PathStatus::EndReplaced);
    EXPECT_EQ(idsOf(searched.Nodes), (Ids{1, 2, 3, 4})) << "ends on the replacement, no requested spot";

    // The pre-check runs against the replacement, and its answer is plain Line. The status then
    // doesn't reveal that the end was moved; only the last node, id 4 instead of kDestinationId,
    // does.
    mask.PreLiner = PreLinerType::OneLayer;
    OrvanePath line = answer(*map, {0, 0, 0}, {4, 0, 0}, &mask);
    EXPECT_EQ(line.Status, PathStatus::Line);
    EXPECT_EQ(idsOf(line.Nodes), (Ids{1, 4}));
}

TEST(PathRequest, EndWithoutAnAllowedNodeOnTheLineStays) {
    // From the layer-2 end at x 0 the line toward the start breaks at the empty cell.
    auto map = drawnMap({"2.11"});
    NavigationMask mask = searchMask();
    // The walk stops at the gap at x 1 before it reaches the allowed node at x 2, so the forbidden
    // end is kept and the search can't enter it.
    EXPECT_EQ(answer(*map, {3, 0, 0}, {0, 0, 0}, &mask).Status, PathStatus::Impossible);
}

TEST(PathRequest, CachedPathToAReplacementEndStillAnswersEndReplaced) {
    auto map = drawnMap({"11112"});
    NavigationMask mask = searchMask();
    mask.Lianer = false;
    // This fills the cache for the pair 1 to 4. The requested spot must not be part of the stored
    // path, or it would turn up in the answer below.
    OrvanePath direct = answer(*map, {0, 0, 0}, {3, 0, 0}, &mask);
    ASSERT_EQ(direct.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(direct.Nodes), (Ids{1, 2, 3, 4, kDestinationId}));

    // The end at x 4 is replaced by node 4, which gives the same key as the request before. The
    // stored path is Complete, so the status has to be set to EndReplaced after the lookup.
    OrvanePath replaced = answer(*map, {0, 0, 0}, {4, 0, 0}, &mask);
    EXPECT_EQ(replaced.Status, PathStatus::EndReplaced);
    EXPECT_EQ(idsOf(replaced.Nodes), (Ids{1, 2, 3, 4}));
    EXPECT_FALSE(replaced.Diagnostics.IsActive()) << "answered from the cache";
}

}  // namespace
}  // namespace navigation
