// The flip-panel wall: seven diagonal waves Speed / 2 apart, only flagged segments moving, colliders one wave
// behind, the portal tag, and the portals on the wall closed when it switches off.

#include <string>
#include <vector>

#include "ActuatorFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/mechanisms/SecretPanel.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Builds a four by four wall of segments. The tick sound serves as a clock: it plays once per
// wave, so counting its plays tells how many waves have started.
class SecretPanelTest : public ActuatorFixture {
protected:
    engine::AudioClipRef tick = clip("Tick");
    // The two faces lie 180 degrees apart about X, so a segment in the middle of its turn matches
    // neither.
    const Vector3 white{90, 0, 0};
    const Vector3 black{270, 0, 0};

    // The states decide per segment whether it may move, by the same index as the segments. The
    // object is switched on at the very end, after its data, sounds and segments are in place, so
    // the panel never wakes up half configured.
    play::SecretPanel& panel(const std::vector<level::Output*>& socket0, const std::vector<std::int32_t>& states) {
        engine::GameObject& object = mechanism("SecretPanel", socket0);
        object.getComponent<level::ObjDataSave>()->SecretPanel.SecretPanels = states;
        object.addComponent<engine::AudioSource>();
        auto& made = object.addComponent<play::SecretPanel>();
        made.Speed = 1.0f;
        made.White = white;
        made.Black = black;
        made.audioTimer = tick;
        made.ScaleTrigger = {4, 4, 1};
        made.TransformTrigger = {0, 0, -0.25f};
        // A mask with the single bit of layer 5; the portal test below puts one surface on layer 6
        // to see it passed over.
        made.layerMask = 1 << 5;
        for (int k = 0; k < play::SecretPanel::kSegments; ++k) {
            engine::GameObject& segment = h.createObject("Segment" + std::to_string(k), &object.transform());
            // Rows of four from the bottom left, one unit apart: k = 6 is column 2, row 1, at
            // (0.5, -0.5).
            segment.transform().setLocalPosition(
                {-1.5f + static_cast<float>(k % 4), -1.5f + static_cast<float>(k / 4), 0});
            segment.transform().setLocalEulerAngles(black);
            made.SecretSigments.push_back({&segment.transform(), &segment.addComponent<engine::BoxCollider>()});
        }
        object.setActive(true);
        return made;
    }
    // Compares rotations and not angles, because different Euler angles can describe the same
    // rotation.
    static bool at(const play::SecretPanel& p, int k, Vector3 euler) {
        return Quaternion::approximately(p.SecretSigments[static_cast<std::size_t>(k)].Transform->localRotation(),
                                         Quaternion::euler(euler), 1e-4f);
    }
};

TEST_F(SecretPanelTest, WavesGroupTheSegmentsAlongTheDiagonalsFromTheBottomLeft) {
    // A segment's wave is its column plus its row: 6 has column 2 and row 1 and belongs to wave 3,
    // together with 3, 9 and 12.
    const std::vector<std::vector<int>> waves = {{0}, {1, 4}, {2, 5, 8}, {3, 6, 9, 12}, {7, 10, 13}, {11, 14}, {15}};
    for (int w = 0; w < play::SecretPanel::kWaves; ++w) EXPECT_EQ(play::SecretPanel::wave(w), waves[w]) << w;
}

TEST_F(SecretPanelTest, AllSixteenFlaggedTurnInSevenWavesTheLastThreeSecondsAfterTheFirst) {
    a->boolOutput = false;
    play::SecretPanel& p = panel({a}, std::vector<std::int32_t>(16, 1));
    wire();
    h.runFor(4.0f);
    // Ticks from the settling time are counted out here, so the checks below see the waves of this
    // switch alone.
    const int before = plays(tick);
    a->publish(true);
    EXPECT_EQ(p.gameObject().tag(), "SectorChildWhite");
    // With Speed 1 the waves start 0.5 s apart, the last at 3.0 s. At 2.95 s six have ticked;
    // segment 11 (wave 5, begun at 2.5 s) is turning and 15 still waits. The next 0.1 s brings the
    // seventh, and 1.1 s more lets it finish.
    h.runFor(2.95f);
    EXPECT_EQ(plays(tick), before + 6);
    EXPECT_TRUE(at(p, 15, black)) << "the last wave has not started";
    EXPECT_FALSE(at(p, 11, black)) << "the sixth has";
    h.runFor(0.1f);
    EXPECT_EQ(plays(tick), before + 7);
    h.runFor(1.1f);
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(at(p, k, white)) << k;
}

TEST_F(SecretPanelTest, OnlyFlaggedSegmentsTurnAndTheirCollidersFollowOneWaveLater) {
    std::vector<std::int32_t> states(16, 0);
    states[0] = 1;
    // Segment 5 is column 1, row 1, so it turns with wave 2, at 1.0 s, and its collider follows at
    // 1.5 s. That is why it is still enabled at 0.55 s while segment 0 has already lost its own.
    states[5] = 1;
    play::SecretPanel& p = panel({a}, states);
    wire();
    h.runFor(4.0f);
    EXPECT_EQ(p.gameObject().tag(), "Untagged");
    for (int k : {0, 5}) EXPECT_TRUE(p.SecretSigments[static_cast<std::size_t>(k)].Collider->enabled());
    a->publish(true);
    h.runFor(0.55f);
    EXPECT_FALSE(p.SecretSigments[0].Collider->enabled()) << "wave 0 follows when wave 1 starts";
    EXPECT_TRUE(p.SecretSigments[5].Collider->enabled());
    h.runFor(4.0f);
    EXPECT_TRUE(at(p, 0, white));
    EXPECT_TRUE(at(p, 5, white));
    EXPECT_TRUE(at(p, 1, black)) << "unflagged stays as the editor left it";
    EXPECT_TRUE(p.SecretSigments[1].Collider->enabled());
    EXPECT_FALSE(p.SecretSigments[5].Collider->enabled());
    // Switching back runs the waves again and has to restore the colliders as well as the
    // rotation.
    a->publish(false);
    h.runFor(4.0f);
    EXPECT_TRUE(at(p, 0, black));
    EXPECT_TRUE(p.SecretSigments[5].Collider->enabled());
}

TEST_F(SecretPanelTest, SwitchingOffClosesThePortalsStandingOnTheWall) {
    // Set before the wiring, so the panel starts in the on state and the later publish is a real
    // change to off.
    a->boolOutput = true;
    play::SecretPanel& p = panel({a}, std::vector<std::int32_t>(16, 1));
    p.transform().setPosition({10, 0, 0});
    wire();
    // The collider and the layer sit on the child, while the checks look at the root: closing has
    // to go from the surface that was hit up to the whole portal.
    auto portal = [&](const std::string& name, Vector3 at, int layer) -> engine::GameObject& {
        engine::GameObject& root = h.createObject(name);
        root.transform().setPosition(at);
        engine::GameObject& surface = h.createObject("Surface", &root.transform());
        surface.setLayer(layer);
        surface.addComponent<engine::BoxCollider>(Vector3(1, 2, 0.02f));
        return root;
    };
    engine::GameObject& onWall = portal("OnWall", {10.5f, 0, -0.02f}, 5);
    engine::GameObject& elsewhere = portal("Elsewhere", {20, 0, -0.02f}, 5);
    // On the wall like the first, half a unit to the other side of its centre, so the layer alone
    // spares it.
    engine::GameObject& otherLayer = portal("OtherLayer", {9.5f, 0, -0.02f}, 6);
    // No step follows, so the closing has to happen within the publish itself.
    a->publish(false);
    EXPECT_FALSE(onWall.activeSelf());
    EXPECT_TRUE(elsewhere.activeSelf());
    EXPECT_TRUE(otherLayer.activeSelf());
    EXPECT_EQ(p.gameObject().tag(), "Untagged");
}

}  // namespace
}  // namespace playtest
