/*
 * Runs the player's body in small built worlds and checks its walking, looking, jumping, falling,
 * gravity, collision filter, start and settings. Each test makes its own PlayerWorld, sets fields,
 * stored settings or input, advances time with steps or seconds, and then reads the state of the
 * body and its motor. Stored settings and button references are put in place before the first
 * step, when the body picks them up. Tests that walk or jump on the floor wait for the body to
 * settle first. The settings events and the reference to the current player are static, so they
 * are shared between worlds.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Runtime.h"
#include "level/settings/SettingsEvents.h"
#include "play/carrying/Interactions.h"
#include "play/level/KillSystem.h"
#include "play/portals/AnimAydioPlay.h"

namespace playtest {
namespace {

using engine::Vector2;
using engine::Vector3;
using play::FirstPersonControllerPlay;

// Leaves out the height, so settling or falling does not count as walking.
float horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// The turn about the up axis from one facing to another, in degrees, right positive.
float yawDegrees(Vector3 from, Vector3 to) {
    // The cross product gives the sign and the dot product tells front from back; 57.29578 is 180
    // / pi. From (0, 0, 1) to (1, 0, 0) the cross product's y is 1 and the dot product 0, which
    // gives 90. Turns beyond 180 wrap: 200 to the right reads as -160.
    return std::atan2(Vector3::cross(from, to).y, Vector3::dot(from, to)) * 57.29578f;
}

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Lets the body settle on the floor (its capsule eases to its size) and read its move input.
void standReady(PlayerWorld& w) {
    w.seconds(3.0f);
    // On failure this leaves only the helper: the test goes on with blockingMovement still false,
    // so the body does not walk.
    ASSERT_TRUE(w.motor.isStableOnGround());
    w.body.blockingMovement = true;
}

TEST(PlayerBody, WalksAndCrouchesAtItsSpeedsDividedBySize) {
    struct Case {
        float size;
        bool crouching;
        float speed, height, radius;
    };
    // Size divides speed as well as measurements, so a larger Size means a smaller, slower body.
    // Standing at Size 2: 7 / 2 = 3.5 fast, 2 / 2 = 1 high, 0.35 / 2 = 0.175 in radius. Crouching
    // at Size 0.5: 3 / 0.5 = 6 fast and 1.4 / 0.5 = 2.8 high.
    const Case cases[] = {
        {1.0f, false, 7.0f, 2.0f, 0.35f},
        {1.0f, true, 3.0f, 1.4f, 0.35f},
        {2.0f, false, 3.5f, 1.0f, 0.175f},
        {0.5f, true, 6.0f, 2.8f, 0.7f},
    };
    for (const Case& c : cases) {
        PlayerWorld w(true, {0, 4, 0});
        w.body.Size = c.size;
        w.body.IsCrouching = c.crouching;
        standReady(w);
        w.input.press("w");
        w.seconds(3.0f);
        EXPECT_NEAR(horizontal(w.motor.velocity()), c.speed, 0.02f) << c.size << " " << c.crouching;
        EXPECT_NEAR(w.motor.capsuleHeight(), c.height, 1e-3f);
        EXPECT_NEAR(w.motor.capsuleRadius(), c.radius, 1e-5f);
        EXPECT_NEAR(w.motor.capsuleCenter().y, (c.crouching ? -0.5f : -0.8f) / c.size, 1e-3f);
    }
}

TEST(PlayerBody, AHalfPushedJoystickWalksAsFastAsAFullOne) {
    for (const float pixels : {25.0f, 50.0f}) {
        PlayerWorld w;
        standReady(w);
        w.pushJoystick({0, pixels});
        w.seconds(3.0f);
        EXPECT_NEAR(horizontal(w.motor.velocity()), 7.0f, 0.02f) << pixels;
        // The input has length 1 for both pushes, so only the stick's direction reaches the
        // walking speed.
        EXPECT_NEAR(w.body.m_inputVector.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(PlayerBody, MoveInputIsIgnoredUntilAllowedWhileLookWorks) {
    PlayerWorld w;
    w.seconds(1.0f);
    w.input.press("w");
    w.pad.InputTouch = {};
    w.body.CameraMoveMaus.enable();
    const Vector3 before = w.position();
    w.seconds(1.0f);
    // The key is held all this time, yet the input itself stays zero; the body does not merely
    // refuse to move.
    EXPECT_EQ(w.body.InputVector, Vector2());
    EXPECT_LT(horizontal(w.position() - before), 1e-4f);

    w.input.moveMouse({0, -40});  // one frame of mouse look upward
    w.steps(1);
    EXPECT_GT(w.body.m_desiredPitch, 0.0f) << "a pointer moved down looks down; up looks up (negative pitch)";

    // The key is still down from before, so walking starts without a new press.
    w.body.blockingMovement = true;
    w.seconds(1.0f);
    EXPECT_GT(horizontal(w.position() - before), 1.0f);
}

TEST(PlayerBody, AMouseMoveTurnsByTheSameAngleAtEveryFrameRate) {
    // 60 pixels right and 40 down, at 0.75 degrees a pixel for each unit of sensitivity.
    for (const float frame : {1.0f / 120.0f, 1.0f / 60.0f, 0.045f}) {
        PlayerWorld w;
        // With the pad off and its touch input cleared, the mouse is the only look input left.
        w.pad.setEnabled(false);
        w.pad.InputTouch = {};
        w.body.CameraMoveMaus.enable();
        w.seconds(1.0f);
        const Vector3 facing = w.player.transform().forward();
        w.input.moveMouse({60, -40});
        // The look eases toward its target, so the test waits two seconds of game time at any
        // frame length before it measures the turn.
        for (float t = 0; t < 2.0f; t += frame) w.h.step(frame);
        // Degrees for one pixel. At a sensitivity of 1 the move would give 60 x 0.75 = 45 degrees
        // of yaw and 40 x 0.75 = 30 of pitch.
        const float degrees = 0.75f * w.body.CameraSensitivity;
        const float yaw = yawDegrees(facing, w.player.transform().forward());
        EXPECT_NEAR(yaw, 60 * degrees, 0.05f) << "frame " << frame;
        EXPECT_NEAR(w.body.m_desiredPitch, 40 * degrees, 1e-3f) << "frame " << frame;
    }
}

TEST(PlayerBody, AMousePixelTurnsAsFarAtTheStartAsAfterASettingsChange) {
    // At the default render scale (two thirds) the mouse's pixels shrink with the screen; the look makes up for it
    // from the first frame on.
    PlayerWorld w;
    // Stored before the first step, because the body reads its sensitivity when it starts.
    w.store.setFloat("MouseSens", 0.5f);
    w.store.setInt("ResolutionTarget", 2);
    w.pad.setEnabled(false);
    w.body.CameraMoveMaus.enable();
    w.seconds(1.0f);
    // Takes a pointer position, not a distance, and returns the turn that moving there causes once
    // the look has settled.
    const auto yawOf = [&](Vector2 mouse) {
        const Vector3 facing = w.player.transform().forward();
        w.input.moveMouse(mouse);
        w.seconds(2.0f);
        return yawDegrees(facing, w.player.transform().forward());
    };
    const float atStart = yawOf({40, 0});
    level::SettingsEvents::_Resolution.raise();
    // The pointer already stands at 40, so this is another 40 pixels. Both turns should be 40 x
    // 0.75 x 0.5 x 1.5 = 22.5 degrees.
    const float afterChange = yawOf({80, 0});
    EXPECT_NEAR(atStart, 40 * 0.75f * 0.5f * 1.5f, 0.05f);
    EXPECT_NEAR(afterChange, atStart, 0.05f);
}

TEST(PlayerBody, PitchFollowsTheLookInputsAndStopsAtTheLimits) {
    PlayerWorld w;
    w.steps(1);
    const float pitch = w.body.m_desiredPitch;
    w.steps(20);
    EXPECT_EQ(w.body.m_desiredPitch, pitch) << "no input keeps the pitch";
    w.pad.setEnabled(false);
    // With the pad off nothing resets this value, so it keeps pushing the look down until the
    // limit of 90 holds it.
    w.pad.InputTouch = {0, -1000};
    w.seconds(2.0f);
    EXPECT_EQ(w.body.m_desiredPitch, 90.0f);
    // The wanted pitch is compared exactly because it is cut off at the limit; the shown pitch
    // eases toward it and gets a tolerance.
    EXPECT_NEAR(w.body.m_pitch, 90.0f, 1e-3f);
    EXPECT_NEAR(w.body.CameraTarget->localEulerAngles().x, 90.0f, 1e-2f);
}

TEST(PlayerBody, JumpsFromTheGroundAgainOnEachLandingButNotWhenCrouched) {
    for (const bool crouched : {false, true}) {
        PlayerWorld w;
        w.body.IsCrouching = crouched;
        standReady(w);
        const float ground = w.position().y;
        // Jump stays held for the whole loop, so the body must take off again by itself after a
        // landing.
        w.body._Jump(true);
        float highest = ground;
        int takeOffs = 0;
        bool airborne = false;
        for (int step = 0; step < 200; ++step) {
            w.steps(1);
            highest = std::max(highest, w.position().y);
            // A rise of up to 0.05 still counts as standing, so small shifts on the floor are not
            // taken for jumps. A take-off is counted only when the body goes from standing to
            // airborne.
            const bool up = w.position().y > ground + 0.05f;
            if (up && !airborne) ++takeOffs;
            airborne = up;
        }
        if (crouched) {
            EXPECT_EQ(takeOffs, 0);
            EXPECT_NEAR(highest, ground, 0.01f);
            continue;
        }
        // 8 up against twice gravity: about 8^2 / (4 x 9.81) = 1.6 high, under a second a jump.
        EXPECT_NEAR(highest - ground, 1.6f, 0.15f);
        // A jump lasts about 2 x 8 / 19.62 = 0.82 s and 200 steps of 0.02 s make 4 s, which leaves
        // room for three take-offs and some time on the ground between them.
        EXPECT_GE(takeOffs, 3);
    }
}

TEST(PlayerBody, ACeilingTakesTheUpwardSpeedAtOnce) {
    PlayerWorld w;
    standReady(w);
    // The box's underside is 0.75 - 0.25 = 0.5 above the body's origin, and the standing capsule
    // ends 0.2 above it (-0.8 + 1). That leaves a gap of 0.3, which a speed of nearly 8 closes in
    // about two steps.
    w.box("Ceiling", {0, w.position().y + 0.75f, 0}, {20, 0.5f, 20});
    w.body._Jump(true);
    w.steps(1);
    // Released after one step, so the body does not jump again and hide the fall that is checked.
    w.body._Jump(false);
    ASSERT_GT(w.body.m_finalMoveGravity.y, 7.0f);
    // Once the head is stopped, the body falls from rest: one step of twice gravity, no upward speed left over.
    int steps = 0;
    while (w.body.m_finalMoveGravity.y > 0.0f && steps < 60) {
        w.steps(1);
        ++steps;
    }
    EXPECT_LE(steps, 4) << "free, the upward speed would last some 20 steps";
    // One step of twice gravity is 2 x 9.81 x 0.02 = 0.39 downward.
    EXPECT_NEAR(w.body.m_finalMoveGravity.y, -2 * 9.81f * PlayerWorld::kStep, 1e-4f);
}

TEST(PlayerBody, AFallLevelsOffNearFortyEightAndAHalf) {
    // There is no floor, so nothing ends the fall. Without a limit, 20 s of twice gravity would
    // reach about 392.
    PlayerWorld w(false, {0, 5000, 0});
    w.seconds(20.0f);
    EXPECT_NEAR(w.body.move_dir.magnitude(), 48.5f, 0.3f);
    EXPECT_NEAR(std::fabs(w.motor.velocity().y), 48.5f, 0.3f);
}

TEST(PlayerBody, LastRampExitSnapsGravityToItsDominantSignedAxis) {
    struct Case {
        Vector3 gravity, snapped;
    };
    const float g = 9.81f;
    // The axis with the largest magnitude wins and keeps its sign, and the result is 9.81 long
    // whatever the input's length. (0.6, -0.8, 0) gives -y. A zero vector is a tie of all three
    // axes, so it ends on the last one, z, taken as positive.
    const Case cases[] = {
        {Vector3{0.6f, -0.8f, 0} * g, {0, -g, 0}}, {Vector3{-1, 1, 0} * g, {0, g, 0}},  // x and y tie: the later axis
        {Vector3{0, 1, -1} * g, {0, 0, -g}},                                            // y and z tie
        {Vector3{-1, 0.2f, 0.3f} * g, {-g, 0, 0}}, {Vector3{0, 0, 0}, {0, 0, g}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstPersonControllerPlay::dominantAxis(c.gravity), c.snapped);

    // A ramp volume turns gravity toward the ramp surface while inside; leaving the last one snaps it.
    PlayerWorld w;
    standReady(w);
    // The volume surrounds the player and is only a trigger; the tilted box below is the solid
    // surface with the same tag that becomes RampTarget.
    engine::BoxCollider& volume = w.box("RampVolume", w.position(), {6, 6, 6}, "GravityRamp");
    volume.setTrigger(true);
    engine::BoxCollider& surface = w.box("RampSurface", {3, 0.5f, 0}, {2, 1, 2}, "GravityRamp");
    surface.transform().setRotation(engine::Quaternion::euler(0, 0, 36.87f));
    w.steps(2);
    EXPECT_EQ(w.body.GravityRamps.size(), 1u);
    EXPECT_TRUE(w.body.RampTarget);
    // Sets a known gravity just before the exit: the pull into a slope of 36.87 degrees, whose
    // sine is 0.6 and cosine 0.8.
    w.body.Gravity = Vector3{0.6f, -0.8f, 0} * g;
    // Switching the volume off counts as leaving it. It is the last one in the list, so the next
    // step clears the target and snaps gravity.
    volume.gameObject().setActive(false);
    w.steps(1);
    EXPECT_TRUE(w.body.GravityRamps.empty());
    EXPECT_FALSE(w.body.RampTarget);
    EXPECT_EQ(w.body.Gravity, Vector3(0, -g, 0));
}

TEST(PlayerBody, InsideARampVolumeGravityFollowsTheRampSurfaceUnderfoot) {
    PlayerWorld w(false, {0, 2.5f, 0});
    engine::BoxCollider& ramp = w.box("Ramp", {0, 0, 0}, {20, 1, 20}, "GravityRamp");
    ramp.transform().setRotation(engine::Quaternion::euler(0, 0, 20));
    const Vector3 normal = ramp.transform().up();
    w.box("RampVolume", {0, 2, 0}, {10, 6, 10}, "GravityRamp").setTrigger(true);
    w.seconds(2.0f);
    ASSERT_TRUE(w.body.RampTarget);
    // Gravity points straight into the surface at full strength, not straight down.
    EXPECT_LT((w.body.Gravity - normal * -9.81f).magnitude(), 1e-3f);
    // A body still upright in the world would reach only cos 20 = 0.94 here, so 0.99 shows that it
    // has tilted with the ramp.
    EXPECT_GT(Vector3::dot(w.player.transform().up(), normal), 0.99f) << "the body stands up along the ramp";
}

TEST(PlayerBody, FlippedGravityTurnsTheBodyOverWithoutNaN) {
    PlayerWorld w(false, {0, 100, 0});
    // The wanted up is now exactly opposite to the present one. A turn between opposite directions
    // has no unique axis, and normalising a zero axis would bring NaN into position and rotation.
    w.body.Gravity = {0, 9.81f, 0};
    w.seconds(3.0f);
    const engine::Transform& t = w.player.transform();
    EXPECT_TRUE(finite(t.position()));
    EXPECT_TRUE(finite(t.up()));
    EXPECT_LT(t.up().y, -0.99f);
    EXPECT_TRUE(finite(w.body.PlanarDirection));
}

TEST(PlayerBody, WaterKillsAndTheCarriedBodyAndPortalListedWallsLetThePlayerPass) {
    PlayerWorld w;
    auto& carrying = w.player.addComponent<play::Interactions>();
    w.body.Interactions = &carrying;
    auto& kill = w.h.createObject("Kill").addComponent<play::KillSystem>();
    // One step lets the kill system register itself as the current one before the filter uses it.
    w.steps(1);
    ASSERT_EQ(play::KillSystem::_KillSystem.get(), &kill);

    engine::BoxCollider& water = w.box("Water", {50, 0, 0}, {1, 1, 1}, "Water");
    engine::BoxCollider& cube = w.box("Cube", {60, 0, 0}, {1, 1, 1}, "Take");
    engine::BoxCollider& wall = w.box("Wall", {70, 0, 0}, {1, 1, 1}, "SectorChildWhite");
    engine::BoxCollider& other = w.box("Other", {80, 0, 0}, {1, 1, 1}, "SectorChild");
    // Water stays a valid obstacle; the kill is a side effect of asking about it.
    EXPECT_TRUE(w.body.IsColliderValidForCollisions(water));
    EXPECT_TRUE(kill.KillWater);
    EXPECT_TRUE(w.body.IsColliderValidForCollisions(cube)) << "not carried yet";
    carrying.GrabCollider = &cube;
    EXPECT_FALSE(w.body.IsColliderValidForCollisions(cube));
    // Each entry pairs a number with a list of walls. The first list is empty, so the wall is
    // found only if the search goes on to the second entry.
    w.body.IgnoredColliders.push_back({3, {}});
    w.body.IgnoredColliders.push_back({7, {&wall}});
    EXPECT_FALSE(w.body.IsColliderValidForCollisions(wall));
    EXPECT_TRUE(w.body.IsColliderValidForCollisions(other));

    // The debug text lists the walls of each portal that has any.
    auto& log = w.h.createObject("Log").addComponent<engine::Text>();
    w.body.textLog = &log;
    w.steps(1);
    // Entry 3 has no walls and gets no heading.
    EXPECT_EQ(log.text, "--==7==--\nWall\n");

    // Walking through: a portal-listed wall in the way does not stop the player.
    w.seconds(1.0f);
    w.body.blockingMovement = true;
    // Spans z from 2.75 to 3.25 across the walking path. Two seconds at speed 7 are ample to pass
    // z = 5, unless the box stops the body.
    w.box("Blocker", {0, 1, 3}, {6, 2, 0.5f});
    auto& blocker = *w.h.find("Blocker")->getComponent<engine::BoxCollider>();
    w.body.IgnoredColliders[0].IgnoredCollidersPortal.emplace_back(&blocker);
    w.input.press("w");
    w.seconds(2.0f);
    EXPECT_GT(w.position().z, 5.0f);
}

TEST(PlayerBody, TheLoaderHandOffPlacesTheBodyStartsTheGunAndLetsItMove) {
    PlayerWorld w;
    engine::GameObject& gunObject = w.h.createObject("Gun", &w.player.transform());
    auto& gun = gunObject.addComponent<play::AnimAydioPlay>();
    gun.audioSource = &gunObject.addComponent<engine::AudioSource>();
    const auto startClip = std::make_shared<engine::AudioClip>("start", 1, 1000, std::vector<float>(100, 0.0f));
    // Only index 0 holds a clip, so the voice found below must come from there.
    gun.audioClips = {startClip, nullptr};
    w.steps(1);
    ASSERT_FALSE(w.body.blockingMovement);
    play::PlayerStart& start = w.body;
    // Turning 90 degrees about the up axis takes forward from +z to +x, the planar direction
    // expected below. No step runs after the hand-off, so gravity has not yet moved the body.
    start.placeAt({4, 1.9f, -2}, engine::Quaternion::euler(0, 90, 0));
    start.beginPlay();
    EXPECT_TRUE(w.body.blockingMovement);
    const auto& voices = w.h.runtime().system<engine::AudioSystem>().recording()->voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices.front().voice.clip, startClip) << "the gun's start clip, index 0";
    EXPECT_LT((w.position() - Vector3(4, 1.9f, -2)).magnitude(), 1e-4f);
    EXPECT_LT((w.body.PlanarDirection - Vector3(1, 0, 0)).magnitude(), 1e-4f);
    EXPECT_LT((start.up() - Vector3::up()).magnitude(), 1e-4f);
}

TEST(PlayerBody, TheJumpButtonIsHeldAndTheCrouchButtonToggles) {
    PlayerWorld w;
    auto& jump = w.h.createObject("Jump").addComponent<engine::PointerTrigger>();
    auto& crouch = w.h.createObject("Crouch").addComponent<engine::PointerTrigger>();
    // Both buttons are set before the first step, when the body starts listening to them.
    w.body.JumpButton = &jump;
    w.body.CrouchButton = &crouch;
    w.steps(1);
    engine::PointerEventData finger;
    jump.onPointerDown(finger);
    EXPECT_TRUE(w.body.IsJump);
    jump.onPointerUp(finger);
    EXPECT_FALSE(w.body.IsJump);
    // A press with its release must toggle once; if both toggled, crouching would be off again
    // after the first round.
    for (const bool crouching : {true, false}) {
        crouch.onPointerDown(finger);
        crouch.onPointerUp(finger);
        EXPECT_EQ(w.body.IsCrouching, crouching);
    }
    // The keys do the same through the actions.
    w.input.press("c");
    // Keys need a step because the actions are read once a frame, whereas the button events above
    // take effect at once.
    w.steps(1);
    EXPECT_TRUE(w.body.IsCrouching);
    w.input.press("space");
    w.steps(1);
    EXPECT_TRUE(w.body.IsJump);
    w.input.release("space");
    w.steps(1);
    EXPECT_FALSE(w.body.IsJump);
}

TEST(PlayerBody, SensitivityIsTheStoredValueScaledByTheResolutionFromTheStartAndOnEachChange) {
    PlayerWorld w;
    w.store.setFloat("MouseSens", 0.8f);
    w.store.setInt("ResolutionTarget", 2);
    w.steps(1);
    EXPECT_FLOAT_EQ(w.body.CameraSensitivity, 0.8f * 1.5f) << "the render scale counts before any settings event";
    level::SettingsEvents::_Resolution.raise();
    // The event computes the value afresh from the store: it stays at 0.8 x 1.5 = 1.2 and is not
    // scaled a second time.
    EXPECT_FLOAT_EQ(w.body.CameraSensitivity, 0.8f * 1.5f);
    w.store.setInt("ResolutionTarget", 0);
    // The sensitivity event reads the resolution too: target 0 has a factor of 1, which leaves the
    // stored 0.8.
    level::SettingsEvents::_Sensitivity.raise();
    EXPECT_FLOAT_EQ(w.body.CameraSensitivity, 0.8f);

    const std::size_t listeners = level::SettingsEvents::_Sensitivity.size();
    w.h.runtime().destroy(&w.player);
    // Destruction takes effect during the step. The body must drop its listener then, or a later
    // event would call into a destroyed object.
    w.steps(1);
    EXPECT_EQ(level::SettingsEvents::_Sensitivity.size(), listeners - 1);
    EXPECT_FALSE(FirstPersonControllerPlay::firstPersonControllerNew);
}

}  // namespace
}  // namespace playtest
