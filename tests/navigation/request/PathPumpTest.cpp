// How requests travel: queued by GetPath, computed by the workers the pump starts, handed back by the pump.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/navigation/request/RequestFixture.h"

namespace navigation {
namespace {

using netclient::OrvaneVector3;
using testing::drawnRecords;
using testing::inlineConfig;
using testing::layer;
using testing::maskOf;
using testing::startedMap;

// Records only the statuses, in the order they arrive. The test must keep the shared_ptr to it,
// because the map is given just a weak_ptr.
struct Listener : IOrvanePathResult {
    std::vector<PathStatus> statuses;
    void OnOrvanePathResult(const OrvanePath& path) override { statuses.push_back(path.Status); }
};

class PathPump : public ::testing::Test {
protected:
    // Five layer-1 nodes in a row at x 0 to 4, so a request from x 0 to x 4 has a clear straight
    // line.
    std::unique_ptr<OrvaneMap> mapWith(NavigationConfig config) {
        return startedMap(drawnRecords({"11111"}), {layer(1)}, std::move(config));
    }

    // Queues a request whose answer is recorded in answered; the end x picks the answer (0: TooClose, else Line).
    bool request(OrvaneMap& map, float endX, const NavigationMask* mask = nullptr) {
        // The callback captures the fixture, which outlives the maps because they are locals of
        // the test bodies. A null mask is replaced by mask_ here, so a test of a truly absent mask
        // has to call GetPath itself.
        return map.GetPath(
            {0, 0, 0}, {endX, 0, 0}, [this](const OrvanePath& path) { answered.push_back(path.Status); },
            mask != nullptr ? mask : &mask_);
    }

    std::vector<PathStatus> answered;

private:
    NavigationMask mask_ = maskOf({1});
};

TEST_F(PathPump, EachPumpHandsBackAtMostOneAnswer) {
    auto map = mapWith(inlineConfig(2));
    ASSERT_TRUE(request(*map, 4));
    // The second request gets a different answer from the first, so the recorded statuses also
    // show that answers come back in queue order.
    ASSERT_TRUE(request(*map, 0));
    EXPECT_EQ(map->RequestCont(), 2);
    map->Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line})) << "two workers finished both, one came back";
    EXPECT_EQ(map->ResponseCont(), 1);
    map->Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line, PathStatus::TooClose}));
    EXPECT_EQ(map->ResponseCont(), 2);
    // Both answers are out by now; a pump with nothing left must not repeat one.
    map->Update();
    EXPECT_EQ(answered.size(), 2u);
}

TEST_F(PathPump, NoRequestIsComputedOrAnsweredWithoutThePump) {
    auto map = mapWith(inlineConfig(1));
    ASSERT_TRUE(request(*map, 4));
    ASSERT_TRUE(request(*map, 4));
    ASSERT_TRUE(request(*map, 4));
    // Queuing alone runs nothing, even with inline workers: the callback is reached only from
    // within Update.
    EXPECT_TRUE(answered.empty());
    for (int pumps = 1; pumps <= 3; ++pumps) {
        map->Update();
        EXPECT_EQ(answered.size(), static_cast<std::size_t>(pumps)) << "one worker begins one request per pump";
    }
    EXPECT_EQ(map->RequestCont(), 3);
    EXPECT_EQ(map->ResponseCont(), 3);
}

TEST_F(PathPump, RequestsQueuedBeforeInitAreServedOnceTheMapStarts) {
    OrvaneMap map;
    map.Layers = std::make_unique<OrvaneMapLayerManager>(std::vector{layer(1)});
    map.SaveNode = drawnRecords({"11111"});
    EXPECT_FALSE(map.Started());
    ASSERT_TRUE(request(map, 4));
    // The request has to survive this pump unanswered and stay queued for the workers that Init
    // brings.
    map.Update();
    EXPECT_TRUE(answered.empty()) << "an unstarted map has no workers";
    ASSERT_TRUE(map.Init(inlineConfig()).ok());
    EXPECT_TRUE(map.Started());
    map.Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line}));
}

TEST_F(PathPump, RequestsBeyondTheQueueLimitAreRefusedUntilAnswersGoBack) {
    auto map = mapWith(inlineConfig(1, 2));
    EXPECT_TRUE(request(*map, 4));
    EXPECT_TRUE(request(*map, 4));
    EXPECT_FALSE(request(*map, 4));
    EXPECT_EQ(map->RequestCont(), 2) << "a refused request is not counted";
    // One answer goes back and frees one of the two places, so exactly one more request fits
    // before the next refusal.
    map->Update();
    EXPECT_TRUE(request(*map, 4));
    EXPECT_FALSE(request(*map, 4));
    // Two accepted requests are still open, so the third pump is a spare one: the total stays at 3
    // because the refused requests left nothing behind.
    for (int i = 0; i < 3; ++i) map->Update();
    EXPECT_EQ(answered.size(), 3u);
}

TEST_F(PathPump, CompletionMayQueueTheNextRequestAtTheLimit) {
    auto map = mapWith(inlineConfig(1, 1));
    NavigationMask mask = maskOf({1});
    int answers = 0;
    // The lambda passes itself on as the next completion, which needs a named std::function
    // captured by reference. With a limit of 1, the place of the answered request must be free
    // before its completion runs, or the GetPath inside would be refused. The new request waits
    // for the next pump, so five pumps give five answers.
    std::function<void(const OrvanePath&)> again = [&](const OrvanePath&) {
        ++answers;
        EXPECT_TRUE(map->GetPath({0, 0, 0}, {4, 0, 0}, again, &mask));
    };
    ASSERT_TRUE(map->GetPath({0, 0, 0}, {4, 0, 0}, again, &mask));
    for (int i = 0; i < 5; ++i) map->Update();
    EXPECT_EQ(answers, 5);
}

TEST_F(PathPump, ListenerGetsTheAnswerWhileItLivesAndIsSkippedOnceGone) {
    auto map = mapWith(inlineConfig(1));
    NavigationMask mask = maskOf({1});
    auto listener = std::make_shared<Listener>();
    ASSERT_TRUE(map->GetPath({0, 0, 0}, {4, 0, 0}, std::weak_ptr<IOrvanePathResult>(listener), &mask));
    map->Update();
    EXPECT_EQ(listener->statuses, (std::vector{PathStatus::Line}));

    auto gone = std::make_shared<Listener>();
    ASSERT_TRUE(map->GetPath({0, 0, 0}, {0, 0, 0}, std::weak_ptr<IOrvanePathResult>(gone), &mask));
    // Drops the only owner while the request is still queued, so the pump finds an expired
    // weak_ptr. It must skip the call but still count the response.
    gone.reset();
    map->Update();
    EXPECT_EQ(map->ResponseCont(), 2) << "the answer is still handed back";
}

TEST_F(PathPump, TheMaskIsReadAsItWasWhenTheRequestWasQueued) {
    auto map = mapWith(inlineConfig(1));
    NavigationMask mask = maskOf({1});
    ASSERT_TRUE(request(*map, 4, &mask));
    mask.ClearLayers();
    // Line comes from the straight-line pre-check, so with this setting in force it could not be
    // the answer. Getting Line shows that the queued request has its own copy of the mask.
    mask.PreLiner = PreLinerType::Off;
    map->Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line}));
}

TEST_F(PathPump, NoMaskStandsForTheDefaults) {
    auto map = mapWith(inlineConfig(1));
    // The default mask allows no layer, so the end is on a forbidden layer with nothing to replace it; the
    // straight-line pre-check still sees the clear line of one layer.
    ASSERT_TRUE(map->GetPath(
        {0, 0, 0}, {4, 0, 0}, [this](const OrvanePath& path) { answered.push_back(path.Status); }, nullptr));
    map->Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line}));
}

TEST_F(PathPump, AMovedMapServesTheRequestsQueuedOnIt) {
    auto map = mapWith(inlineConfig(1));
    ASSERT_TRUE(request(*map, 4));
    // The queued request and its count must move along with the map, and the moved-from map must
    // report that it is not started. Callers hold on to the new object only.
    OrvaneMap moved(std::move(*map));
    EXPECT_FALSE(map->Started());
    EXPECT_TRUE(moved.Started());
    EXPECT_EQ(moved.RequestCont(), 1);
    moved.Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line}));

    OrvaneMap assigned;
    ASSERT_TRUE(request(moved, 0));
    // Assigning onto an existing map must carry over the same state: the answer handed back before
    // and this one make 2 responses.
    assigned = std::move(moved);
    assigned.Update();
    EXPECT_EQ(answered, (std::vector{PathStatus::Line, PathStatus::TooClose}));
    EXPECT_EQ(assigned.ResponseCont(), 2);
}

}  // namespace
}  // namespace navigation
