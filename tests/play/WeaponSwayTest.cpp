/*
 * Mounts a sway component on a gun under a camera, advances the harness in fixed steps and checks
 * the gun's local pose and the component's own state. Inputs come from outside the component: a
 * collider ahead, the look pad's value, or camera movement paired with a player's input. Each case
 * builds a fresh rig, so no eased state carries over from the one before.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "level/input/ToushPad.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/player/WeaponSway.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using play::WeaponSway;

constexpr float kStep = 0.02f;

// A camera at the origin looking along +z, the gun a child of it, the look pad beside.
struct Gun {
    engine::testing::Harness h;
    GameObject& camera = h.createObject("Camera");
    level::ToushPad& pad = h.createObject("Look").addComponent<level::ToushPad>();
    // Must stay declared after h, camera and pad: members initialise in declaration order and
    // make() uses all three.
    WeaponSway& sway = make();

    WeaponSway& make() {
        // Stays open until make() returns, so the references below are assigned while the batch is
        // alive.
        engine::Runtime::ActivationBatch batch(h.runtime());
        camera.addComponent<engine::Camera>();
        GameObject& gun = h.createObject("PortalGun", &camera.transform());
        gun.transform().setLocalPosition({0, 0, 0.03f});
        WeaponSway& made = gun.addComponent<WeaponSway>();
        made.Camera = camera.getComponent<engine::Camera>();
        made.CamDefoltPos = &camera.transform();
        made.toushS = &pad;
        return made;
    }
    void wall(float distance, const std::string& tag) {
        GameObject& wall = h.createObject("Wall");
        wall.setTag(tag);
        // The box is 0.1 thick, so its centre sits 0.05 further out and the near face lands at the
        // distance: 0.3 puts the centre at 0.35.
        wall.transform().setPosition({0, 0, distance + 0.05f});
        wall.addComponent<engine::BoxCollider>().setSize({4, 4, 0.1f});
    }
    Vector3 local() const { return sway.transform().localPosition(); }
    // Adding 0.5 rounds to the nearest step, so a quotient just under 150 for 3 s still runs 150
    // steps.
    void seconds(float time) { h.steps(static_cast<int>(time / kStep + 0.5f), kStep); }
};

TEST(WeaponSway, AWallCloseAheadPushesTheGunBackUnlessItIsAPortalSurface) {
    struct Case {
        const char* name;
        float distance;  // none when negative
        const char* tag;
        float z;
    };
    // For an ordinary wall within 0.5 the expected z is 0.5 minus the distance (0.1 gives 0.4);
    // otherwise it is the rest z set in make().
    const Case cases[] = {
        {"nothing ahead", -1, "", 0.03f},
        {"a wall at 0.3", 0.3f, "SectorChild", 0.2f},
        {"a wall at 0.1", 0.1f, "SectorChild", 0.4f},
        {"a portal surface at 0.3", 0.3f, "PortalReyTake", 0.03f},
        {"a wall beyond 0.5", 0.8f, "SectorChild", 0.03f},
    };
    for (const Case& c : cases) {
        Gun g;
        if (c.distance >= 0) g.wall(c.distance, c.tag);
        g.seconds(6.0f);
        EXPECT_NEAR(g.sway.WallZ, c.z, 1e-4f) << c.name;
        EXPECT_NEAR(g.local().z, c.z, 1e-3f) << c.name;
    }
}

TEST(WeaponSway, LookLagIsClampedToItsOffsetsAndAngles) {
    for (const float look : {-100.0f, 100.0f}) {
        Gun g;
        g.h.step(kStep);
        g.pad.setEnabled(false);
        g.pad.InputTouch = {look, look};
        g.seconds(10.0f);
        EXPECT_NEAR(g.local().x, look > 0 ? -0.05f : 0.05f, 1e-4f) << look;
        const Vector3 euler = g.sway.transform().localEulerAngles();
        // The limits are lopsided and the axes opposed: look 100 expects pitch -9 and yaw 6, look
        // -100 the reverse.
        const float pitch = look > 0 ? -9.0f : 6.0f, yaw = look > 0 ? 6.0f : -9.0f;
        // Brings angles reported in 0..360 back to signed ones: 351 becomes -9.
        const auto wrapped = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
        EXPECT_NEAR(wrapped(euler.x), pitch, 0.05f) << look;
        EXPECT_NEAR(wrapped(euler.y), yaw, 0.05f) << look;
    }
}

TEST(WeaponSway, WalkingRunsTheBobAroundItsCurveAndStandingSettlesIt) {
    Gun g;
    // Both ends are zero, so the height does not jump when the phase wraps from 1 to 0.
    g.sway.swayCurveY.keys = {{0, 0}, {0.5f, 0.02f}, {1, 0}};
    g.h.step(kStep);
    // The camera carried along as the player walks forward: the bob's phase follows the forward input.
    auto& body = g.h.createObject("Player").addComponent<play::FirstPersonControllerPlay>();
    body.InputVector = {0, 1};
    g.sway.FirstPersonControllerPlay = &body;
    float highest = 0;
    bool wrapped = false;
    float last = 0;
    for (int step = 0; step < 100; ++step) {
        g.camera.transform().setPosition(g.camera.transform().position() + Vector3{0, 0, 0.1f});
        g.h.step(kStep);
        ASSERT_LE(g.sway.LerpSpeed, 1.0f);
        // Walking forward only raises the phase, so a drop from the previous step marks a wrap.
        wrapped = wrapped || g.sway.LerpSpeed < last;
        last = g.sway.LerpSpeed;
        highest = std::max(highest, g.local().y);
        EXPECT_FLOAT_EQ(g.local().y, g.sway.swayCurveY.evaluate(g.sway.LerpSpeed));
    }
    EXPECT_TRUE(wrapped) << "the phase wraps past 1";
    EXPECT_GT(highest, 0.015f);
    // InputVector is left at {0, 1}; what stops here is the camera's movement.
    g.seconds(3.0f);
    EXPECT_NEAR(g.sway.LerpSpeed, 0.0f, 1e-3f);
}

}  // namespace
