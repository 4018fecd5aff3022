// The portal gun in front of a wall: the aim indicator, shots that place and re-place portals, refusals with their
// feedback, the lock after a shot and the zones where portals cannot stay.

#include <string>

#include <gtest/gtest.h>

#include "PortalRoom.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "play/portals/PortalGun.h"
#include "play/portals/PortalTerasform.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTolerance = 1e-3f;
// The lock after a placed shot: half the shot clip less 0.1 s.
constexpr float kShotLock = play::PortalGun::kShotClipLength * 0.5f - 0.1f;

// Puts a gun and an eye at z 5 in front of a white wall, with both portals built and closed
// beforehand. Tests aim with aimAt(), fire through the gun's own methods or controls, and then
// read portal activity, animator flags and the number of decal copies.
class Gun : public PortalRoom {
protected:
    play::PortalGun* gun = nullptr;
    play::Portal* blue = nullptr;
    play::Portal* red = nullptr;
    engine::BoxCollider* target = nullptr;
    engine::GameObject* blueButton = nullptr;
    engine::GameObject* redButton = nullptr;

    void SetUp() override {
        PortalRoom::SetUp();
        // Centred at z -0.05 and 0.1 thick, the wall has its front face exactly at z 0, which is
        // the plane the tests aim at.
        target = &wall("SectorChildWhite", {0, 0, -0.05f}, {20, 20, 0.1f});
        // The portals wait at z 30, behind an eye that looks from z 5 toward the wall, so a placed
        // portal is easily told from one that never moved.
        blue = &portal(0, {0, 0, 30}, Quaternion::identity());
        red = &portal(1, {5, 0, 30}, Quaternion::identity());
        aimAt({0, 0, 0});

        engine::GameObject& fitter = h.createObject("PortalTerasform");
        engine::GameObject& decal = h.createObject("DekalBlue");
        decal.addComponent<engine::ParticleSystem>();
        // This is the template for refusal decals. It stays inactive itself, and its copies are
        // what decals() counts.
        decal.setActive(false);
        blueButton = &h.createObject("BlueButton");
        redButton = &h.createObject("RedButton");
        blueButton->addComponent<engine::Button>();
        redButton->addComponent<engine::Button>();

        engine::GameObject& object = h.createObject("Gun");
        // Kept inactive until the gun's references are filled in, so that it first wakes with its
        // animator, fitter, portals and buttons in place.
        object.setActive(false);
        object.transform().setPosition({0, 0, 5});
        object.addComponent<engine::SphereCollider>(0.2f);
        auto& body = object.addComponent<engine::RigidBody>();
        body.setKinematic(true);
        gun = &object.addComponent<play::PortalGun>();
        gun->PortalGunAnimator = &object.addComponent<engine::Animator>();
        gun->PortalTerasform = &fitter.addComponent<play::PortalTerasform>();
        gun->DekalBlue = decal.getComponent<engine::ParticleSystem>();
        gun->blue = blue;
        gun->red = red;
        gun->blueButton = blueButton;
        gun->redButton = redButton;
        object.setActive(true);
        physicsSteps(1);
    }
    // Moves the eye instead of tilting it: it stands at z 5 straight opposite the point, so the
    // ray meets the wall head-on. The point's z must differ from 5, or the direction would be
    // zero.
    void aimAt(Vector3 point) {
        eye->transform().setPositionAndRotation({point.x, point.y, 5},
                                                Quaternion::lookRotation(Vector3(0, 0, point.z - 5)));
    }
    bool flag(const char* name) { return gun->PortalGunAnimator->getBool(name); }
    // Counts living copies at the scene root. The template has no "(Clone)" suffix and is left
    // out, and the isAlive() check skips objects already destroyed.
    int decals() {
        int n = 0;
        for (engine::GameObject* root : h.scene().rootObjects())
            if (root->isAlive() && root->name() == "DekalBlue(Clone)") ++n;
        return n;
    }
    // Tests call this after placed shots as well as after refusals, so it relies on the delete
    // clip plus 0.05 s lasting at least as long as kShotLock.
    void waitOutLocks() { h.runFor(play::PortalGun::kDeleteClipLength + 0.05f, kStep); }
};

TEST_F(Gun, FireButtonsShowOnlyWhileAimingAtACellThatTakesPortals) {
    struct Case {
        std::string name;
        std::string tag;
        bool lookAway;
        bool shown;
    };
    const Case cases[] = {
        {"white cell", "SectorChildWhite", false, true},
        {"plain cell", "SectorChild", false, false},
        {"nothing", "SectorChildWhite", true, false},
    };
    for (const Case& c : cases) {
        // The same wall is retagged for each case, so the tag and the direction of view are the
        // two things that vary.
        target->gameObject().setTag(c.tag);
        eye->transform().setRotation(Quaternion::lookRotation(c.lookAway ? Vector3(0, 0, 1) : Vector3(0, 0, -1)));
        // The buttons are read after a step, which lets the gun see the new tag and direction
        // first.
        physicsSteps(1);
        EXPECT_EQ(blueButton->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(redButton->activeSelf(), c.shown) << c.name;
    }
}

TEST_F(Gun, EachColourFiresFromTheMouseTheGamepadAndItsOnScreenButton) {
    struct Case {
        std::string control;  // empty: the on-screen button
        bool blue;
    };
    const Case cases[] = {{"mouse left", true},
                          {"mouse right", false},
                          {"gamepad left shoulder", true},
                          {"", true},
                          {"gamepad right shoulder", false},
                          {"", false}};
    engine::ScriptedInput script{h.runtime().system<engine::InputSystem>()};
    const int pad = script.connectGamepad("pad");
    // Sends the two shoulder names to the scripted gamepad and other names to press() or
    // release(), so the cases can name their control as plain text.
    auto hold = [&](const std::string& control, bool held) {
        if (control == "gamepad left shoulder" || control == "gamepad right shoulder")
            script.setButton(pad,
                             control == "gamepad left shoulder" ? engine::GamepadButton::LeftShoulder
                                                                : engine::GamepadButton::RightShoulder,
                             held);
        else if (held)
            script.press(control);
        else
            script.release(control);
    };
    for (const Case& c : cases) {
        const std::string label = c.control.empty() ? "button" : c.control;
        // Each case starts with both portals closed and the lock of the previous shot run out.
        // Otherwise a portal left open by an earlier case could pass for the result of this one.
        close(*blue);
        close(*red);
        waitOutLocks();
        if (c.control.empty()) {
            (c.blue ? blueButton : redButton)->getComponent<engine::Button>()->onClick.raise();
        } else {
            hold(c.control, true);
            h.step(kStep);
            // No step follows the release here; the frames run by waitOutLocks() in the next case
            // let it through before another control is pressed.
            hold(c.control, false);
        }
        EXPECT_EQ(blue->gameObject().activeSelf(), c.blue) << label;
        // Checking the other colour as well catches a control that fires both portals or the wrong
        // one.
        EXPECT_EQ(red->gameObject().activeSelf(), !c.blue) << label;
    }
}

TEST_F(Gun, AShotPlacesThePortalOffTheWallFacingOutOfIt) {
    aimAt({1, 2, 0});
    gun->PortalBlue();
    ASSERT_TRUE(blue->gameObject().activeSelf());
    // The wall's face is at z 0, so aiming at (1, 2, 0) must give (1, 2, kWallOffset): x and y
    // come from the aim and z is the offset alone.
    EXPECT_NEAR((blue->transform().position() - Vector3(1, 2, play::PortalGun::kWallOffset)).magnitude(), 0,
                kTolerance);
    EXPECT_NEAR((blue->transform().forward() - Vector3(0, 0, 1)).magnitude(), 0, kTolerance);
    EXPECT_TRUE(flag("Shot"));
    EXPECT_EQ(decals(), 0);
}

TEST_F(Gun, AShotInsideTheLockDoesNothingAndOneAfterItLinksThePair) {
    gun->PortalBlue();
    aimAt({3, 0, 0});
    // The first attempt comes 0.05 s before the lock ends. The further 0.1 s below brings the time
    // to 0.05 s past it, so the two attempts stand on either side of the limit.
    h.runFor(kShotLock - 0.05f, kStep);
    gun->PortalRed();
    EXPECT_FALSE(red->gameObject().activeSelf());
    EXPECT_EQ(decals(), 0) << "not even a refusal";
    h.runFor(0.1f, kStep);
    EXPECT_FALSE(flag("Shot"));
    gun->PortalRed();
    EXPECT_TRUE(red->gameObject().activeSelf());
    EXPECT_TRUE(blue->linked());
}

TEST_F(Gun, AShotAtAPlainCellIsRefusedWithItsFeedback) {
    target->gameObject().setTag("SectorChild");
    gun->PortalBlue();
    EXPECT_FALSE(blue->gameObject().activeSelf());
    EXPECT_TRUE(flag("DeletPortal"));
    // A refusal is seen in two ways, the animator flag and one decal copy. The flag has to drop
    // again once the clip time is over.
    EXPECT_EQ(decals(), 1);
    waitOutLocks();
    EXPECT_FALSE(flag("DeletPortal"));
}

TEST_F(Gun, ReShootingMovesTheOpenPortalAndKeepsThePairLinked) {
    gun->PortalBlue();
    waitOutLocks();
    aimAt({4, 0, 0});
    gun->PortalRed();
    waitOutLocks();
    aimAt({-4, 1, 0});
    gun->PortalBlue();
    // The re-shot portal gets two steps to settle before the link is checked from both sides.
    physicsSteps(2);
    EXPECT_NEAR(blue->transform().position().x, -4, kTolerance);
    EXPECT_TRUE(blue->linked());
    EXPECT_TRUE(red->linked());
}

TEST_F(Gun, AFailedFitKeepsTheOldPortalWhereItWas) {
    gun->PortalBlue();
    waitOutLocks();
    // A gap 1.2 high between a floor and a ceiling cell standing out of the wall.
    wall("SectorChild", {0, 9.4f, 1}, {20, 2, 2});
    wall("SectorChild", {0, 11.6f, 1}, {20, 2, 2});
    physicsSteps(1);
    aimAt({0, 11, 0});
    aimAt({0, 10.5f, 0});
    gun->PortalBlue();
    // The first shot was aimed at y 0, so finding the portal there shows that the second one did
    // not move it. The single decal is the refusal's feedback.
    EXPECT_NEAR(blue->transform().position().y, 0, kTolerance);
    EXPECT_EQ(decals(), 1);
}

// Adds a trigger box tagged "Expropriation" that appears around the gun, which itself stays at (0,
// 0, 5) throughout.
class GunInZone : public Gun {
protected:
    engine::BoxCollider* zone = nullptr;

    void openBoth() {
        gun->PortalBlue();
        waitOutLocks();
        aimAt({4, 0, 0});
        gun->PortalRed();
        waitOutLocks();
        // ASSERT_TRUE returns from this helper alone, so a failure here is recorded while the
        // calling test carries on.
        ASSERT_TRUE(blue->linked());
    }
    void enterZone() {
        engine::GameObject& object = h.createObject("Zone");
        object.setTag("Expropriation");
        object.transform().setPosition({0, 0, 5});
        // The box reaches 1 to each side of the gun, whose sphere has a radius of 0.2, so the gun
        // is well inside from the first step.
        zone = &object.addComponent<engine::BoxCollider>(Vector3(2, 2, 2));
        zone->setTrigger(true);
        physicsSteps(2);
    }
};

TEST_F(GunInZone, EnteringClosesBothPortalsAndShotsInsideAreRefused) {
    openBoth();
    enterZone();
    EXPECT_TRUE(gun->PortlaSpawnBlock);
    EXPECT_FALSE(blue->gameObject().activeSelf());
    EXPECT_FALSE(red->gameObject().activeSelf());
    EXPECT_TRUE(flag("DeletPortal"));
    waitOutLocks();
    // openBoth() left the eye at x 4, so the aim goes back to the white wall's middle: the refusal
    // then comes from the zone and not from the target.
    aimAt({0, 0, 0});
    gun->PortalBlue();
    EXPECT_FALSE(blue->gameObject().activeSelf());
    EXPECT_EQ(decals(), 1);
}

TEST_F(GunInZone, LeavingClosesAPortalOpenedMeanwhile) {
    enterZone();
    // Activates the portal directly, because a shot from inside the zone would be refused.
    open(*blue);
    h.step(kStep);
    // Leaving is played by carrying the zone 45 units away, not by moving the gun.
    zone->transform().setPosition({0, 0, 50});
    physicsSteps(2);
    EXPECT_FALSE(gun->PortlaSpawnBlock);
    EXPECT_FALSE(blue->gameObject().activeSelf());
}

TEST_F(GunInZone, AZoneSwitchedOffOrRemovedAroundTheGunStopsBlockingAndClosesNothing) {
    // The second pass creates a new zone, and the member then points to that one. The disabled
    // zone of the first pass stays in the scene, so it must have no further effect.
    for (const bool destroyZone : {false, true}) {
        enterZone();
        open(*blue);
        open(*red);
        physicsSteps(1);
        // Makes sure the pair is linked before the zone goes, so that the check after it can tell
        // whether the portals were closed.
        ASSERT_TRUE(blue->linked());
        if (destroyZone)
            engine::Runtime::current().destroy(&zone->gameObject());
        else
            zone->setEnabled(false);
        physicsSteps(2);
        EXPECT_TRUE(blue->linked()) << (destroyZone ? "destroyed" : "disabled") << " zone closed the portals";
        EXPECT_FALSE(gun->PortlaSpawnBlock);
        aimAt({-3, 0, 0});
        gun->PortalBlue();
        EXPECT_NEAR(blue->transform().position().x, -3, kTolerance) << "the shot is taken";
    }
}

}  // namespace
}  // namespace playtest
