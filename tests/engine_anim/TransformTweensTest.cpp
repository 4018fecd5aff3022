/*
 * Checks tweens of a transform's position, scale and rotation by stepping the harness by fixed
 * times and reading the transform back. Positions and scales are compared with a tolerance midway
 * but exactly at the end, so the last step has to write the target itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Ease;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

bool near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }

class TransformTweensTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // h has to be declared first: members initialise in order, and this reference points to an
    // object that h creates.
    Transform& t = h.createObject("bone").transform();
};

TEST_F(TransformTweensTest, PositionAndScaleBlendStraight) {
    t.setLocalPosition({1, 0, 0});
    engine::tweenLocalPosition(t, {3, 2, 0}, 1).setEase(Ease::Linear);
    engine::tweenLocalScale(t, {2, 2, 2}, 1).setEase(Ease::Linear);
    h.step(0.5f);
    EXPECT_TRUE(near(t.localPosition(), {2, 1, 0}));
    EXPECT_TRUE(near(t.localScale(), {1.5f, 1.5f, 1.5f}));
    h.step(0.5f);
    EXPECT_EQ(t.localPosition(), (Vector3{3, 2, 0}));
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTweensTest, RotationsTakeTheShorterWayRound) {
    struct Case {
        const char* what;
        bool euler;
    };
    for (Case c : {Case{"rotation", false}, Case{"euler angles", true}}) {
        t.setLocalEulerAngles({0, 350, 0});
        if (c.euler)
            engine::tweenLocalEulerAngles(t, {0, 10, 0}, 1).setEase(Ease::Linear);
        else
            engine::tweenLocalRotation(t, Quaternion::euler(0, 10, 0), 1).setEase(Ease::Linear);
        h.step(0.5f);
        // From 350 to 10 the short way is 20 degrees, so halfway is 0, which rounding may read
        // back as just under 360.
        EXPECT_TRUE(near(t.localEulerAngles(), {0, 0, 0}) || near(t.localEulerAngles(), {0, 360, 0}))
            << c.what << " through 0, not 180";
        h.step(0.5f);
        EXPECT_TRUE(near(t.localEulerAngles(), {0, 10, 0})) << c.what;
    }
}

TEST_F(TransformTweensTest, EulerTargetsOutsideTheReadRangeEndExactly) {
    engine::tweenLocalEulerAngles(t, {0, 25, -90.5f}, 0.2f);
    h.steps(3, 0.1f);
    // An angle of -90.5 describes the same turn as 269.5, so rotations are compared here, not
    // angles.
    EXPECT_TRUE(Quaternion::approximately(t.localRotation(), Quaternion::euler(0, 25, -90.5f)));
}

TEST_F(TransformTweensTest, KilledThroughTheTransform) {
    engine::tweenLocalPosition(t, {5, 0, 0}, 1);
    // The result is the number of tweens ended; with true they jump to their end value without a
    // frame being run.
    EXPECT_EQ(engine::TweenSystem::of(h.runtime()).kill(t, true), 1);
    EXPECT_EQ(t.localPosition(), (Vector3{5, 0, 0}));
}

}  // namespace
