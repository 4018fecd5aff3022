/*
 * Checks how the last step of a search chain becomes an answer path, and how the timing record
 * carried by that path behaves. Clone copies only part of a path, so a copy can be told from a
 * freshly searched answer. Timing stays off unless the record comes from Active(); after that a
 * step measures from the step before it, so the order of the Step calls decides which field
 * receives which time.
 */
#include <cmath>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "navigation/request/OrvanePath.h"
#include "tests/navigation/request/RequestFixture.h"

namespace navigation {
namespace {

using testing::Ids;
using testing::idsOf;

WorkNode node(std::uint32_t id) {
    WorkNode n;
    n.Id = id;
    return n;
}

TEST(OrvanePath, FromASearchPathRunsFromTheStartWithItsStatusAndCost) {
    auto start = std::make_shared<Path>(node(1));
    auto middle = start->AddStep(node(2), 1.5);
    auto last = middle->AddStep(node(3), 2);
    // The path is built from this last step alone: its status is taken over, and the step costs
    // add up to 1.5 + 2 = 3.5.
    last->Status = PathStatus::NotFull;
    OrvanePath path(*last);
    EXPECT_EQ(path.Status, PathStatus::NotFull);
    EXPECT_EQ(idsOf(path.Nodes), (Ids{1, 2, 3}));
    EXPECT_DOUBLE_EQ(path.TotalCost, 3.5);
    EXPECT_FALSE(path.Diagnostics.IsActive());
}

TEST(OrvanePath, CloneKeepsStatusAndNodesAndStartsCostAndTimingOver) {
    OrvanePath path(PathStatus::Complete);
    path.Nodes = {node(4), node(5)};
    path.TotalCost = 12;
    path.Diagnostics = PathDiagnostics::Active();
    path.Diagnostics.StepWork();
    OrvanePath clone = path.Clone();
    EXPECT_EQ(clone.Status, PathStatus::Complete);
    EXPECT_EQ(idsOf(clone.Nodes), (Ids{4, 5}));
    EXPECT_EQ(clone.TotalCost, 0);
    EXPECT_FALSE(clone.Diagnostics.IsActive());
}

TEST(PathDiagnostics, InactiveStepsLeaveEveryTimeAtZero) {
    PathDiagnostics diagnostics;
    // Lets real time pass, so a step that measured despite being inactive would show a nonzero
    // value.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    diagnostics.StepWork();
    diagnostics.StepPathFind();
    diagnostics.StepLiner();
    EXPECT_FALSE(diagnostics.IsActive());
    EXPECT_EQ(diagnostics.WaitTime, 0);
    EXPECT_EQ(diagnostics.PathFindingTime, 0);
    EXPECT_EQ(diagnostics.LianerTime, 0);
}

TEST(PathDiagnostics, ActiveStepsTakeTheTimeSinceThePreviousStepInWholeMilliseconds) {
    PathDiagnostics diagnostics = PathDiagnostics::Active();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    diagnostics.StepWork();
    EXPECT_GE(diagnostics.WaitTime, 0.003f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    diagnostics.StepPathFind();
    EXPECT_GE(diagnostics.PathFindingTime, 0.002f);
    diagnostics.StepLiner();
    for (float time : {diagnostics.WaitTime, diagnostics.PathFindingTime, diagnostics.LianerTime}) {
        // Times are float seconds, so a whole millisecond is only approximate after scaling; hence
        // the tolerance.
        float milliseconds = time * 1000;
        EXPECT_NEAR(milliseconds, std::round(milliseconds), 1e-3) << "whole milliseconds";
    }
    EXPECT_EQ(diagnostics.PreLineTime, 0);
}

}  // namespace
}  // namespace navigation
