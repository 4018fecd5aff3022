// The link panel's pure rules: time-out steps, the normal after a waypoint, snapping the working stretch to the
// candidate paths, and the wire vertices a route becomes.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/links/RoutePreview.h"
#include "editor/links/TimeOutStep.h"
#include "editor/links/WaypointNormal.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::Vector3;

// Both operands and the result are text, with "∞" standing for never. A step that would go below
// zero stops there, so "2" with "-5" gives "0". A number leaves never by counting from zero: "∞"
// with "2" gives "2", and "∞" with "-1" gives "0". The result carries no padding or float noise,
// hence "1.75" and "0.1".
TEST(TimeOutStep, StepsFromNumbersAndFromNever) {
    struct Case {
        const char* current;
        const char* step;
        const char* expected;
    };
    for (const Case& c :
         {Case{"0", "1", "1"}, Case{"2", "-5", "0"}, Case{"2", "-2", "0"}, Case{"3", "∞", "∞"}, Case{"∞", "∞", "∞"},
          Case{"∞", "2", "2"}, Case{"∞", "-1", "0"}, Case{"1.5", "0.25", "1.75"}, Case{"0", "0.1", "0.1"}}) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.step);
        EXPECT_EQ(editor::stepTimeOut(c.current, c.step), c.expected);
    }
}

// Angles that describe the same turn must give the same normal: 270 and -90 about x both give up,
// and 360 about y counts as 0. A pose outside the accepted set gives nullopt rather than the
// closest axis. That covers 45 about x, and also 90 about z, although 180 about z is accepted.
TEST(WaypointNormal, QuarterTurnPosesGiveTheirNormalAndOthersNone) {
    struct Case {
        Vector3 euler;
        std::optional<Vector3> normal;
    };
    for (const Case& c :
         {Case{{270, 0, 0}, Vector3(0, 1, 0)}, Case{{-90, 0, 0}, Vector3(0, 1, 0)},
          Case{{90, 180, 0}, Vector3(0, 1, 0)}, Case{{90, 0, 0}, Vector3(0, -1, 0)},
          Case{{0, 0, 180}, Vector3(0, 0, 1)}, Case{{0, 180, 0}, Vector3(0, 0, -1)},
          Case{{270, 90, 0}, Vector3(1, 0, 0)}, Case{{90, 90, 0}, Vector3(-1, 0, 0)},
          Case{{0, 360, 0}, Vector3(0, 0, 1)}, Case{{45, 0, 0}, std::nullopt}, Case{{0, 0, 90}, std::nullopt}}) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        EXPECT_EQ(editor::waypointNormalForAngles(c.euler), c.normal);
    }
    // A floor (turned 270 about x) under an unturned wire part: up.
    EXPECT_EQ(editor::waypointNormal(engine::Quaternion::euler(270, 0, 0), engine::Quaternion::identity()),
              Vector3(0, 1, 0));
}

using Paths = std::vector<editor::PunctirGeneration::list_level>;

// Builds one candidate path. masiv and masivBool are parallel, one flag for each point, so flags
// that are passed in must match the points in number; leaving them out means no point lies in a
// turn.
editor::PunctirGeneration::list_level path(std::vector<Vector3> points, std::vector<bool> inTurn = {}) {
    editor::PunctirGeneration::list_level made;
    if (inTurn.empty()) inTurn.assign(points.size(), false);
    made.masiv = std::move(points);
    made.masivBool = std::move(inTurn);
    return made;
}

// Drops the normals so that a result can be compared with a plain list of positions.
std::vector<Vector3> positions(const std::vector<editor::RoutePoint>& points) {
    std::vector<Vector3> kept;
    for (const auto& p : points) kept.push_back(p.point);
    return kept;
}

// The target (2.1, 2.1, 0) is about 0.14 from point 4 and about 0.91 from point 5, so the stretch
// ends at point 4. Point 2 stays because the direction changes there from +x to +y; points 1 and 3
// lie on straight runs and are dropped.
TEST(SnappedStretch, EndsAtTheNearestPointKeepingOnlyCorners) {
    // Along x, then up a wall: the corner at (2, 0, 0) is kept, the straight points before it are not.
    Paths paths{path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}})};
    const auto stretch = editor::snappedStretch(paths, {2.1f, 2.1f, 0}, {0, 1, 0});
    EXPECT_EQ(positions(stretch), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    // The search writes its findings into the paths it is given, so the caller's list must be
    // modifiable and holds the chosen index afterwards.
    EXPECT_EQ(paths[0].min_dist_id, 4);
    // The normal passed in is copied onto the kept points unchanged, also on those that lie on the
    // floor part of the path.
    for (const auto& p : stretch) EXPECT_EQ(p.normal, Vector3(0, 1, 0));
}

TEST(SnappedStretch, PointsInATurnAndThePathsLastAreNeverItsEnd) {
    // Point 2 lies exactly on the target, but its flag marks it as part of a turn, so it is passed
    // over. The end becomes point 1, about 0.71 away, against about 1.58 for point 0.
    Paths paths{path({{0, 0, 0}, {1, 0, 0}, {1.5f, 0.5f, 0}, {2, 1, 0}}, {false, false, true, false})};
    const auto stretch = editor::snappedStretch(paths, {1.5f, 0.5f, 0}, {0, 1, 0});
    EXPECT_EQ(paths[0].min_dist_id, 1);
    EXPECT_EQ(positions(stretch), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
}

TEST(SnappedStretch, ACloserPointCountsOnlyWhenMoreThanAQuarterCloser) {
    // Point 1 is 0.2 closer than point 0: not enough, so point 0 stays the nearest.
    Paths paths{path({{0, 0, 0}, {0.2f, 0, 0}, {5, 0, 0}})};
    editor::snappedStretch(paths, {1, 0, 0}, {});
    EXPECT_EQ(paths[0].min_dist_id, 0);
    // min_dist belongs to the point that was kept: it stays 1.0 and does not drop to the 0.8 of
    // the point that was turned down.
    EXPECT_FLOAT_EQ(paths[0].min_dist, 1.0f);
}

TEST(SnappedStretch, TheNearestPathWinsAndATieGoesToTheSmallerIndex) {
    // The first path is far from the target and only shows that a losing path still gets its own
    // nearest index. In the second path the distances run 4, 2, 0, so index 2 is marked; in the
    // third, index 0 already lies on the target.
    Paths paths{path({{9, 9, 9}, {9, 9, 10}}), path({{5, 0, 0}, {3, 0, 0}, {1, 0, 0}, {0, 0, 0}}),
                path({{1, 0, 0}, {1, 0, 1}})};
    const auto stretch = editor::snappedStretch(paths, {1, 0, 0}, {});
    EXPECT_EQ(paths[1].min_dist_id, 2);
    EXPECT_EQ(paths[2].min_dist_id, 0);
    // Both reach distance 0; path 2's index 0 is smaller than path 1's index 2.
    EXPECT_EQ(positions(stretch), (std::vector<Vector3>{{1, 0, 0}}));
    EXPECT_EQ(paths[0].min_dist_id, 0);
}

TEST(SnappedStretch, NoMarkedPointWalksTheFirstPathToItsEnd) {
    Paths paths{path({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}})};
    // Points 0 and 1 are in a turn, and point 2 is the path's last, so none can be the end, even
    // though the target lies exactly on point 0.
    paths[0].masivBool = {true, true, false};
    EXPECT_EQ(positions(editor::snappedStretch(paths, {0, 0, 0}, {})),
              (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}));
    // With no point marked the index reads 200, far beyond this path's three points, so it must
    // not be used as an index without a check.
    EXPECT_EQ(paths[0].min_dist_id, 200);
}

// Gives each position the same upward normal, since these cases are only about where the vertices
// land.
std::vector<editor::RoutePoint> route(std::vector<Vector3> points) {
    std::vector<editor::RoutePoint> made;
    for (const Vector3& p : points) made.push_back({p, {0, 1, 0}});
    return made;
}

// The last point moves 0.25 back toward the one before it, so x = 2 becomes 1.75. For a doubled
// waypoint, the first of the pair moves 0.125 on in the direction of arrival, from 2 to 2.125, if
// there is a surface there; otherwise the pair shrinks to one vertex. When the last two points
// coincide there is no direction to pull back along, so the last keeps its place.
TEST(WireVertices, LastPointStopsAQuarterShortAndDoubledPointsProbeAhead) {
    // The surface check is handed in as a function, so two constant answers cover both branches
    // without building a scene.
    const auto everywhere = [](Vector3) { return true; };
    const auto nowhere = [](Vector3) { return false; };
    struct Case {
        const char* name;
        std::vector<Vector3> route;
        bool surface;
        std::vector<Vector3> vertices;
    };
    const std::vector<Case> cases{
        {"single point", {{1, 2, 3}}, false, {{1, 2, 3}}},
        {"last point back toward the one before", {{0, 0, 0}, {2, 0, 0}}, false, {{0, 0, 0}, {1.75f, 0, 0}}},
        {"coinciding last points keep the last",
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}},
         true,
         {{0, 0, 0}, {2.125f, 0, 0}, {2, 0, 0}}},
        {"doubled waypoint on a surface",
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}},
         true,
         {{0, 0, 0}, {2.125f, 0, 0}, {2, 0, 0}, {2, 1.75f, 0}}},
        {"doubled waypoint off every surface",
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}},
         false,
         {{0, 0, 0}, {2, 0, 0}, {2, 1.75f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto vertices = c.surface ? editor::wireVertices(route(c.route), everywhere)
                                        : editor::wireVertices(route(c.route), nowhere);
        EXPECT_EQ(positions(vertices), c.vertices);
    }
    // An empty route must return before its last point is looked at, since there is none to
    // shorten.
    EXPECT_TRUE(editor::wireVertices({}, everywhere).empty());
}

}  // namespace
