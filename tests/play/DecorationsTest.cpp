// Decorations and the video hint: the seeded wall randomiser, the light cycle, the wandering rotation axis, and the
// video texture sized by the render-scale setting.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "play/decor/Lights.h"
#include "play/decor/Rotation.h"
#include "play/decor/VideoPodskazki.h"
#include "play/decor/WallRandomaizer.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

class DecorationsTest : public ::testing::Test {
protected:
    engine::testing::Harness h;

    // Builds the wall inactive so that maxRandomViev and objAll are in place before the component
    // wakes. The tests read the generator and the members straight after this returns, with no
    // step between, so the shuffle has to finish inside setActive(true).
    play::WallRandomaizer& randomiser(Vector3 at, int maxViews, std::vector<std::vector<GameObject*>> groups) {
        GameObject& object = h.createObject("Wall");
        object.transform().setPosition(at);
        object.setActive(false);
        auto& wall = object.addComponent<play::WallRandomaizer>();
        wall.maxRandomViev = maxViews;
        for (const auto& members : groups) {
            play::WallRandomaizer::obj group;
            for (GameObject* member : members) group._obj.push_back(member);
            wall.objAll.push_back(group);
        }
        object.setActive(true);
        return wall;
    }
};

TEST_F(DecorationsTest, TheRandomiserSeedsFromItsPositionRoundedHalfToEven) {
    struct Row {
        Vector3 at;
        std::uint32_t seed;
    };
    // The rows fit x and z being added first and rounded afterwards: 1.5 + 1 = 2.5 goes to the
    // even 2, while rounding 1.5 on its own and then adding 1 would give 3. y is 0 in every row,
    // so they say nothing about its part.
    const Row rows[] = {{{1.5f, 0, 1}, 2}, {{0.5f, 0, 1}, 2}, {{2.5f, 0, 0}, 2}, {{3.5f, 0, 0}, 4}, {{0, 0, 0}, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at.x);
        randomiser(row.at, 0, {});
        // The two draws match only if the generator still stands right after its seeding, so a
        // wall with a maximum of 0 and no groups must use up no draw.
        const float after = Random::value();
        Random::initState(row.seed);
        EXPECT_EQ(after, Random::value()) << "the generator was reseeded with " << row.seed;
    }
}

TEST_F(DecorationsTest, ThePickIsTheFirstIndexFromOneBelowWhichTheValueLiesElseZero) {
    struct Row {
        float v;
        std::size_t count, picked;
    };
    // With four entries the limits are 0.25, 0.5 and 0.75 for the indices 1, 2 and 3: 0.24 is
    // below the first and gives 1, while 0.25 is not and gives 2. From 0.75 up no index matches
    // and 0 is returned, so entry 0 owns the last share of the range. A single entry has no limits
    // and always gives 0.
    const Row rows[] = {{0.0f, 4, 1},  {0.24f, 4, 1}, {0.25f, 4, 2}, {0.5f, 4, 3},  {0.74f, 4, 3},
                        {0.75f, 4, 0}, {1.0f, 4, 0},  {0.3f, 1, 0},  {0.49f, 2, 1}, {0.5f, 2, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(play::WallRandomaizer::pick(row.v, row.count), row.picked) << row.v << " of " << row.count;
}

TEST_F(DecorationsTest, TheRandomiserHidesEveryMemberThenShowsAtMostOnePerPassFromTheSameSequence) {
    std::vector<GameObject*> a{&h.createObject("a0"), &h.createObject("a1")};
    std::vector<GameObject*> b{&h.createObject("b0"), &h.createObject("b1"), &h.createObject("b2")};
    // A maximum of 0 allows no pass, which leaves the hiding visible on its own.
    randomiser({0, 0, 0}, 0, {a, b});
    for (GameObject* member : a) EXPECT_FALSE(member->activeSelf());
    for (GameObject* member : b) EXPECT_FALSE(member->activeSelf());

    // A place whose seed gives at least two passes, then the same draws replayed by hand: the bound is drawn before
    // every pass.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        Random::initState(seed);
        // The loop condition draws a new bound before each pass, including the check that ends the
        // loop, so passes is compared with a different number every time. Moving the range call
        // out of the condition would shift all later draws.
        int passes = 0;
        for (; passes < Random::range(0, 6); ++passes) {
            Random::value();  // the group
            Random::value();  // its member
        }
        if (passes >= 2) break;
    }
    // The seed goes in as x with y and z at 0, so the wall seeds itself with exactly this whole
    // number. The maximum of 6 has to equal the upper bound used in the search above and in the
    // replay below.
    randomiser({static_cast<float>(seed), 0, 0}, 6, {a, b});
    // Waking the wall has already drawn from the shared generator, so it is set back to the seed
    // before the same sequence is replayed.
    Random::initState(seed);
    std::vector<bool> shownA(2, false), shownB(3, false);
    for (int pass = 0; pass < Random::range(0, 6); ++pass) {
        // The group is drawn before the member, and swapping the two would break the replay. With
        // two groups a value below 0.5 picks index 1, which is b, and the rest pick a. A following
        // 0.4 among the three members of b lies below 2/3 and shows b2.
        const std::size_t g = play::WallRandomaizer::pick(Random::value(), 2);
        auto& shown = g == 0 ? shownA : shownB;
        // Each pass clears only the group it picked, so the last pass to reach a group decides
        // which member stays shown, and a group that is never picked stays wholly hidden.
        std::fill(shown.begin(), shown.end(), false);
        shown[play::WallRandomaizer::pick(Random::value(), shown.size())] = true;
    }
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->activeSelf(), shownA[i]) << "a" << i;
    for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i]->activeSelf(), shownB[i]) << "b" << i;
}

TEST_F(DecorationsTest, LightsCycleFourStatesOfFiveSeconds) {
    GameObject& zero = h.createObject("light0");
    GameObject& one = h.createObject("light1");
    auto& lights = h.createObject("Lights").addComponent<play::Lights>();
    lights.light0 = &zero;
    lights.light1 = &one;
    // The fifth entry repeats the first, which shows that the cycle wraps after 20 seconds.
    const std::pair<bool, bool> states[] = {{true, true}, {false, true}, {true, false}, {false, false}, {true, true}};
    // This short step moves the samples to about 0.1, 5.1, 10.1, 15.1 and 20.1 seconds, clear of
    // the moments at which the lights switch.
    h.step(0.1f);
    for (const auto& [first, second] : states) {
        EXPECT_EQ(zero.activeSelf(), first);
        EXPECT_EQ(one.activeSelf(), second);
        h.runFor(5.0f, 0.1f);
    }
}

TEST_F(DecorationsTest, TheRotationAxisPingPongsEachComponentOverItsLength) {
    auto& rotation = h.createObject("Fan").addComponent<play::Rotation>();
    struct Row {
        float time;
        Vector3 axis;
    };
    // Speeds 0.5; lengths 5, 7 and 9.
    const Row rows[] = {{0, {0, 0, 0}}, {4, {2, 2, 2}}, {12, {4, 6, 6}}, {20, {0, 4, 8}}, {30, {5, 1, 3}}};
    for (const Row& row : rows) {
        const Vector3 axis = rotation.axisAt(row.time);
        EXPECT_FLOAT_EQ(axis.x, row.axis.x) << row.time;
        EXPECT_FLOAT_EQ(axis.y, row.axis.y) << row.time;
        EXPECT_FLOAT_EQ(axis.z, row.axis.z) << row.time;
    }
    // The axis is zero at time 0, so some time has to pass before a turn can show.
    h.runFor(2.0f, 0.1f);
    EXPECT_NE(rotation.transform().rotation(), engine::Quaternion::identity()) << "it turns after every frame";
}

class VideoHintTest : public DecorationsTest {
protected:
    // The sizes and the scale are stored before any hint is built, because a hint reads them as it
    // wakes.
    void SetUp() override {
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        auto& store = engine::prefs::Preferences::store();
        store.setInt(play::options::ResolutionWidth, 1920);
        store.setInt(play::options::ResolutionHeight, 1080);
        store.setInt(play::options::ResolutionTarget, 2);
    }
    // All hints of one test share this material, so its main texture is the one set by the latest
    // hint.
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Hint");

    // The player and the material are assigned while the object is inactive, since waking the
    // component creates the texture and hands it to both.
    play::VideoPodskazki& hint() {
        GameObject& object = h.createObject("Hint");
        object.setActive(false);
        auto& player = object.addComponent<engine::VideoPlayer>();
        auto& hint = object.addComponent<play::VideoPodskazki>();
        hint.Player = &player;
        hint.mat = material;
        object.setActive(true);
        return hint;
    }
};

TEST_F(VideoHintTest, TheTextureIsTheScreenDividedByTheRenderScaleWithADepthBuffer) {
    struct Row {
        int target, width, height;
    };
    // The divisor in these rows is 1 + target / 4. Target 2 gives 1.5 and so 1280 by 720; target 3
    // gives 1.75, where 1920 / 1.75 = 1097.14 and 1080 / 1.75 = 617.14 lose their fractions.
    const Row rows[] = {{0, 1920, 1080}, {2, 1280, 720}, {4, 960, 540}, {1, 1536, 864}, {3, 1097, 617}};
    for (const Row& row : rows) {
        engine::prefs::Preferences::store().setInt(play::options::ResolutionTarget, row.target);
        play::VideoPodskazki& video = hint();
        ASSERT_TRUE(video.RenderTexture);
        EXPECT_EQ(video.RenderTexture->width(), row.width) << row.target;
        EXPECT_EQ(video.RenderTexture->height(), row.height) << row.target;
        EXPECT_EQ(video.RenderTexture->depth(), 24);
        EXPECT_EQ(video.Player->targetTexture(), video.RenderTexture);
        EXPECT_EQ(material->mainTexture(), video.RenderTexture);
    }
}

TEST_F(VideoHintTest, OneSubscriptionWhileItLivesAndTheReplacedTextureIsReleased) {
    // The subscriber list is shared by the whole process, so the test compares with its size at
    // the start and does not assume it is empty.
    const std::size_t before = play::Settings::_Resolution.size();
    play::VideoPodskazki& video = hint();
    for (int i = 0; i < 3; ++i) {
        video.gameObject().setActive(false);
        video.gameObject().setActive(true);
    }
    EXPECT_EQ(play::Settings::_Resolution.size(), before + 1);

    std::shared_ptr<engine::RenderTexture> old = video.RenderTexture;
    // Created by hand so that isCreated() can turn from true to false. The local pointer keeps the
    // old texture alive for that check after the component has let go of it.
    old->create();
    engine::prefs::Preferences::store().setInt(play::options::ResolutionTarget, 4);
    // Raising the event is what makes the living hint read the new setting: target 4 halves 1920
    // to 960.
    play::Settings::_Resolution.raise();
    EXPECT_NE(video.RenderTexture, old);
    EXPECT_FALSE(old->isCreated()) << "the texture it replaced is released";
    EXPECT_EQ(video.RenderTexture->width(), 960);

    engine::destroy(&video.gameObject());
    // The count is read after a step, which gives the destruction a frame to take effect.
    h.step();
    EXPECT_EQ(play::Settings::_Resolution.size(), before);
}

}  // namespace
