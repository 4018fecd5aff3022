#pragma once
// Path requests on small started maps whose workers run inline, so each pump computes and answers at once.

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/TaskRunner.h"
#include "navigation/map/OrvaneMap.h"
#include "tests/navigation/MapFixture.h"

namespace navigation::testing {

using Ids = std::vector<std::uint32_t>;

constexpr std::uint32_t kDestinationId = 0xFFFFFFFFu;

inline NavigationConfig inlineConfig(int workers = 1, int queueLimit = 100) {
    NavigationConfig config;
    config.ParallelWorkerCount = workers;
    config.QueueLimit = queueLimit;
    config.Runner = std::make_shared<engine::TaskRunner>(0);
    return config;
}

inline NavigationMask maskOf(std::initializer_list<std::uint8_t> layers) {
    NavigationMask mask;
    for (std::uint8_t id : layers) mask.AddLayer(id);
    return mask;
}

inline Ids idsOf(const std::vector<WorkNode>& nodes) {
    Ids ids;
    for (const WorkNode& node : nodes) ids.push_back(node.Id);
    return ids;
}

// Queues one request and pumps once; inline workers answer within that pump.
inline OrvanePath answer(OrvaneMap& map, const netclient::OrvaneVector3& start, const netclient::OrvaneVector3& end,
                         const NavigationMask* mask) {
    std::optional<OrvanePath> got;
    EXPECT_TRUE(map.GetPath(
        start, end, [&got](const OrvanePath& path) { got = path; }, mask));
    map.Update();
    EXPECT_TRUE(got.has_value()) << "no answer from one pump";
    return got.value_or(OrvanePath());
}

}  // namespace navigation::testing
