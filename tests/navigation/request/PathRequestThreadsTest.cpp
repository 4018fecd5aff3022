// Path requests served by worker tasks on real threads: the same answers as inline workers, callbacks on the
// pumping thread only, and a map that may be dropped while its workers run.

#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/navigation/request/RequestFixture.h"

namespace navigation {
namespace {

using netclient::OrvaneVector3;
using testing::drawnRecords;
using testing::Ids;
using testing::idsOf;
using testing::inlineConfig;
using testing::kDestinationId;
using testing::layer;
using testing::maskOf;
using testing::startedMap;

constexpr int kSide = 24;

// A square with three walls, each open at one end, so paths wind.
std::vector<std::string> windingRows() {
    std::vector<std::string> rows(kSide, std::string(kSide, '1'));
    for (int z = 0; z < kSide; ++z) {
        // Column 6 is open only in rows 21 to 23, column 12 in rows 0 to 2 and column 18 in rows
        // 21 to 23, so a way from the left edge to the right runs to the far rows, back and out
        // again.
        if (z < kSide - 3) rows[z][6] = '.';
        if (z >= 3) rows[z][12] = '.';
        if (z < kSide - 3) rows[z][18] = '.';
    }
    return rows;
}

NavigationConfig threadedConfig(const std::shared_ptr<engine::TaskRunner>& runner, int workers) {
    NavigationConfig config;
    config.ParallelWorkerCount = workers;
    // The first test queues 150 requests before it pumps, so the limit must lie above that for
    // every GetPath to be accepted.
    config.QueueLimit = 1000;
    config.Runner = runner;
    return config;
}

struct Request {
    OrvaneVector3 start;
    OrvaneVector3 end;
};

std::vector<Request> randomRequests(int count) {
    std::mt19937 random(12);
    std::uniform_int_distribution<int> cell(0, kSide - 1);
    std::vector<Request> requests;
    for (int i = 0; i < count; ++i) {
        // Braced lists are evaluated left to right, so the draws go to start x, start z, end x and
        // end z in that order. A drawn cell may be a wall, and both maps must then still agree.
        requests.push_back({{static_cast<float>(cell(random)), 0, static_cast<float>(cell(random))},
                            {static_cast<float>(cell(random)), 0, static_cast<float>(cell(random))}});
    }
    return requests;
}

// Pumps until answers holds count entries, letting the workers finish between pumps.
template <class Answers>
void pumpUntil(OrvaneMap& map, engine::TaskRunner& runner, const Answers& answers, std::size_t count) {
    // The size of answers is the only way out, so at least count requests must have been accepted
    // and their callbacks must append to answers.
    while (answers.size() < count) {
        map.Update();
        runner.waitIdle();
    }
}

TEST(PathRequestThreads, WorkersOnThreadsGiveTheAnswersOfInlineWorkers) {
    const std::vector<Request> requests = randomRequests(150);
    NavigationMask mask = maskOf({1});
    mask.PreLiner = PreLinerType::Off;
    // The cache test below leaves IgnoreCash alone, and its stored answers carry one node more
    // than searched ones, which here would make the lists depend on timing.
    mask.IgnoreCash = true;

    auto reference = startedMap(drawnRecords(windingRows()), {layer(1)}, inlineConfig());
    std::vector<OrvanePath> expected;
    for (const Request& r : requests) expected.push_back(testing::answer(*reference, r.start, r.end, &mask));

    auto runner = std::make_shared<engine::TaskRunner>(4);
    auto map = startedMap(drawnRecords(windingRows()), {layer(1)}, threadedConfig(runner, 4));
    // Four workers may finish out of order, so each answer carries its request's index. Neither
    // this vector nor offHost has a lock, which relies on callbacks running on this thread.
    std::vector<std::pair<std::size_t, OrvanePath>> answers;
    const std::thread::id host = std::this_thread::get_id();
    bool offHost = false;
    // The callback captures i by value because it may run in a later pump, after the loop has
    // moved on.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        ASSERT_TRUE(map->GetPath(
            requests[i].start, requests[i].end,
            [&, i](const OrvanePath& path) {
                if (std::this_thread::get_id() != host) offHost = true;
                answers.emplace_back(i, path);
            },
            &mask));
    }
    pumpUntil(*map, *runner, answers, requests.size());
    EXPECT_FALSE(offHost) << "answers are handed back on the pumping thread";
    EXPECT_EQ(map->ResponseCont(), static_cast<std::int32_t>(requests.size()));
    ASSERT_EQ(answers.size(), requests.size());
    for (const auto& [index, path] : answers) {
        EXPECT_EQ(path.Status, expected[index].Status) << "request " << index;
        EXPECT_EQ(idsOf(path.Nodes), idsOf(expected[index].Nodes)) << "request " << index;
    }
}

TEST(PathRequestThreads, WorkersShareOneCache) {
    NavigationMask mask = maskOf({1});
    mask.PreLiner = PreLinerType::Off;
    auto runner = std::make_shared<engine::TaskRunner>(4);
    auto map = startedMap(drawnRecords(windingRows()), {layer(1)}, threadedConfig(runner, 4));
    // A worker still running from Init could otherwise take a request before the first pump and
    // upset the count of searches below.
    runner->waitIdle();  // the workers Init started found nothing to do
    std::vector<OrvanePath> answers;
    constexpr std::size_t kRequests = 60;
    for (std::size_t i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(map->GetPath(
            {0, 0, 0}, {kSide - 1, 0, 0}, [&](const OrvanePath& path) { answers.push_back(path); }, &mask));
    }
    pumpUntil(*map, *runner, answers, kRequests);
    Ids searched;
    std::size_t hits = 0;
    for (const OrvanePath& path : answers) {
        ASSERT_EQ(path.Status, PathStatus::Complete);
        Ids ids = idsOf(path.Nodes);
        // Inactive diagnostics mark an answer from the cache. Its extra last node is cut off so
        // that it compares equal to a searched one.
        if (!path.Diagnostics.IsActive()) {
            ++hits;
            ASSERT_EQ(ids.back(), kDestinationId);
            ids.pop_back();
        }
        if (searched.empty()) searched = ids;
        EXPECT_EQ(ids, searched);
    }
    // Only the first pump's four workers can search before the path is stored; every later request finds it.
    EXPECT_GE(hits, kRequests - 4);
    EXPECT_LT(hits, kRequests);
}

TEST(PathRequestThreads, DroppingAMapWaitsForItsRunningWorkers) {
    NavigationMask mask = maskOf({1});
    mask.PreLiner = PreLinerType::Off;
    mask.IgnoreCash = true;
    auto runner = std::make_shared<engine::TaskRunner>(4);
    for (int round = 0; round < 5; ++round) {
        auto map = startedMap(drawnRecords(windingRows()), {layer(1)}, threadedConfig(runner, 4));
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(map->GetPath(
                {0, 0, 0}, {kSide - 1, 0, 0}, [](const OrvanePath&) {}, &mask));
        map->Update();
        // No wait comes before this, so up to four workers may still be searching the map. The
        // callbacks capture nothing, so requests left unanswered do no harm.
        map.reset();
    }
    runner->waitIdle();
}

}  // namespace
}  // namespace navigation
