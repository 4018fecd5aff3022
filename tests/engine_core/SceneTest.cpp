/*
 * Checks scene loading, object lookup and the random generator through a Harness stepped frame by
 * frame. Recorder components write their life-cycle calls into a Journal, which lets a test
 * compare the order of events in the old and the new scene. Loads asked for during a step take
 * effect by its end, so the scene's name is read after the step.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::testing::Harness;
using enginetest::Journal;
using enginetest::Recorder;

struct Marker : engine::Behaviour {};

// Both builders keep references to the journal and run only when their scene is loaded, so the
// journal must outlive the harness's use of them. The tests declare it before the harness, which
// is therefore destroyed first.
void registerScenes(Harness& h, Journal& j) {
    h.runtime().scenes().registerScene("Menu", [&](engine::Scene& s) {
        s.createObject("menuRoot").addComponent<Recorder>(j);
        return true;
    });
    h.runtime().scenes().registerScene("Play", [&](engine::Scene& s) {
        GameObject& root = s.createObject("playRoot");
        root.addComponent<Recorder>(j);
        s.createObject("child", &root.transform()).setTag("Player");
        return true;
    });
}

TEST(SceneManager, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    Journal j;
    Harness h;
    registerScenes(h, j);
    std::vector<std::string> changes;
    h.runtime().scenes().activeSceneChanged.subscribe(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    GameObject& keeper = h.createObject("keeper");
    h.runtime().scenes().keepAcrossLoads(keeper);
    auto& kept = keeper.addComponent<Recorder>(j);
    h.createObject("doomed").addComponent<Recorder>(j);

    auto& loader = h.createObject("loader").addComponent<Recorder>(j);
    // Asks for the load only while the first scene is active; without the check every later update
    // of this loader would ask again.
    loader.onUpdate = [&] {
        if (h.scene().name() == "Test") h.runtime().scenes().loadScene("Menu");
    };
    h.step();
    EXPECT_EQ(h.scene().name(), "Menu");
    EXPECT_NE(h.find("menuRoot"), nullptr);
    EXPECT_EQ(h.find("doomed"), nullptr);
    EXPECT_TRUE(kept.isAlive());
    EXPECT_EQ(changes, (std::vector<std::string>{"Test>Menu"}));
    // The old scene's objects were destroyed before the new scene woke.
    auto destroyAt = std::find(j.begin(), j.end(), "doomed.destroy");
    auto wakeAt = std::find(j.begin(), j.end(), "menuRoot.awake");
    // Both entries must exist before their positions are compared, or an end iterator would make
    // the order meaningless.
    ASSERT_NE(destroyAt, j.end());
    ASSERT_NE(wakeAt, j.end());
    EXPECT_LT(destroyAt, wakeAt);
}

TEST(SceneManager, AsyncLoadReportsProgressEachFrameThenSwitches) {
    Journal j;
    Harness h;
    registerScenes(h, j);
    auto load = h.runtime().scenes().loadSceneAsync("Play");
    std::vector<float> progress;
    // The limit of ten turns a load that never finishes into a failure instead of an endless loop.
    while (!load->isDone() && progress.size() < 10) {
        progress.push_back(load->progress());
        h.step();
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_TRUE(load->succeeded());
    // Progress is read before each step: 0, two rising values, then 0.9. The fourth step completes
    // the load, and only then does it read 1.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[0], 0.0f);
    EXPECT_LT(progress[1], progress[2]);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(h.scene().name(), "Play");
    EXPECT_NE(h.scene().findWithTag("Player"), nullptr);
}

TEST(SceneManager, UnknownSceneKeepsTheCurrentOneAndSaysWhy) {
    Harness h;
    h.createObject("stays");
    h.runtime().scenes().loadScene("Nowhere");
    // No step is taken here: the failed request has logged its error by the time the call returns,
    // and the scene is untouched.
    EXPECT_EQ(h.scene().name(), "Test");
    EXPECT_NE(h.find("stays"), nullptr);
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "'Nowhere' couldn't be loaded"));
}

TEST(Scene, FindsInHierarchyOrderAndSkipsInactiveUnlessAsked) {
    Harness h;
    GameObject& a = h.createObject("a");
    GameObject& a1 = h.createObject("a1", &a.transform());
    a1.addComponent<Marker>();
    GameObject& b = h.createObject("b");
    b.addComponent<Marker>();
    b.setTag("Kill");
    GameObject& hidden = h.createObject("hidden");
    hidden.addComponent<Marker>();
    hidden.setTag("Kill");
    hidden.setActive(false);

    // The hierarchy runs a, a1, b, hidden. Three objects carry a Marker, but the inactive one is
    // left out, so a1 comes first and b second.
    auto markers = h.scene().findObjectsOfType<Marker>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(&markers[0]->gameObject(), &a1);
    EXPECT_EQ(&markers[1]->gameObject(), &b);
    EXPECT_EQ(h.scene().findObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(h.scene().findAllWithTag("Kill").size(), 1u);
    EXPECT_EQ(h.find("hidden"), nullptr);
}

TEST(Random, SameSeedSameSequenceAndRangesStayInBounds) {
    engine::Random::initState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::value());
    // Seeding again restarts the sequence, so the same five values must come back exactly.
    engine::Random::initState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::value(), first[static_cast<std::size_t>(i)]);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound of the integer range is excluded: 3 to 6 gives 3, 4 or 5, and over 2000
        // draws both ends must turn up. The float range below may reach its upper bound.
        int v = engine::Random::range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        float f = engine::Random::range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds leave nothing to choose from, and the bound itself comes back.
    EXPECT_EQ(engine::Random::range(7, 7), 7);
}

}  // namespace
