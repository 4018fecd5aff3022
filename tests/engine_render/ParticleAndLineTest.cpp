/*
 * Drives particle systems through simulated time and checks their playback flags at moments just
 * before and after each expected change, then checks a line renderer's points and bounds. Time
 * passes only through the harness, so the durations in each test add up to an exact timeline.
 */
#include <gtest/gtest.h>

#include "Near.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::LineRenderer;
using engine::ParticleStopBehavior;
using engine::ParticleSystem;
using engine::Vector3;
using engine::testing::Harness;

// The four flags are compared as a set, so a system that reports two contradictory states at once
// fails too.
struct State {
    bool playing, emitting, paused, stopped;
    bool operator==(const State&) const = default;
};
State state(const ParticleSystem& s) { return {s.isPlaying(), s.isEmitting(), s.isPaused(), s.isStopped()}; }
constexpr State kEmitting{true, true, false, false};
constexpr State kFading{true, false, false, false};  // emission over, last particles alive
constexpr State kStopped{false, false, false, true};
constexpr State kPaused{false, false, true, false};

TEST(ParticleSystem, PlaysOnActivationAndFadesOutAfterStop) {
    Harness h;
    ParticleSystem& sparks = h.createObject("sparks").addComponent<ParticleSystem>();
    EXPECT_EQ(state(sparks), kEmitting) << "plays on awake, looping";
    h.runFor(12.0f);
    EXPECT_EQ(state(sparks), kEmitting) << "a loop keeps emitting";
    sparks.stop();
    EXPECT_EQ(state(sparks), kFading);
    h.runFor(4.9f);
    EXPECT_EQ(state(sparks), kFading);
    // 4.9 s and 0.2 s straddle the 5 s lifetime of the last particles emitted before stop().
    h.runFor(0.2f);
    EXPECT_EQ(state(sparks), kStopped) << "after the 5 s lifetime";
}

TEST(ParticleSystem, AOneShotEndsItsEmissionAfterItsDuration) {
    Harness h;
    ParticleSystem& shot = h.createObject("shot").addComponent<ParticleSystem>();
    // The system is already playing once added. Clearing takes it straight to stopped, without a
    // fade, so the settings below apply to a fresh run.
    shot.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(state(shot), kStopped);
    shot.setLoop(false);
    shot.setDuration(1.0f);
    shot.setStartLifetime(0.5f);
    shot.play();
    h.runFor(0.9f);
    EXPECT_EQ(state(shot), kEmitting);
    // Now at 1.1 s: emission ended at 1.0 s, but particles born late in that second live 0.5 s
    // more.
    h.runFor(0.2f);
    EXPECT_EQ(state(shot), kFading);
    shot.pause();
    // Three seconds would outlast the remaining particles if the pause let time through.
    h.runFor(3.0f);
    EXPECT_EQ(state(shot), kPaused) << "time stands still";
    shot.play();
    EXPECT_EQ(state(shot), kFading) << "resumed where it was";
    // This makes 1.6 s of played time, past 1.0 + 0.5, when the last particle can still be alive.
    h.runFor(0.5f);
    EXPECT_EQ(state(shot), kStopped);
    shot.play();
    EXPECT_EQ(state(shot), kEmitting) << "plays again from the start";
    EXPECT_NEAR(shot.time(), 0.0f, 1e-6f);
}

TEST(ParticleSystem, ChildrenFollowUnlessToldOtherwise) {
    Harness h;
    engine::GameObject& parent = h.createObject("decal");
    ParticleSystem& outer = parent.addComponent<ParticleSystem>();
    outer.setPlayOnAwake(false);
    auto& childObject = h.createObject("glow", &parent.transform());
    ParticleSystem& inner = childObject.addComponent<ParticleSystem>();
    // Silenced first, so that its playing afterwards can only come from the parent's play().
    inner.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    outer.play();
    EXPECT_TRUE(inner.isPlaying());
    // The first argument says whether children are included: false leaves the inner system
    // emitting, true below stops it as well.
    outer.stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(outer.isStopped());
    EXPECT_TRUE(inner.isEmitting());
    outer.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(inner.isStopped());
}

TEST(LineRenderer, KeepsItsPointsAndRefusesIndicesOutsideThem) {
    Harness h;
    LineRenderer& line = h.createObject("wire").addComponent<LineRenderer>();
    line.setPositionCount(2);
    line.setPosition(0, {0, 0, 0});
    line.setPosition(1, {4, 2, 0});
    // Index 2 is one past the end. The write is logged and dropped, and the line does not grow.
    line.setPosition(2, {9, 9, 9});
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "point 2 is outside the 2 points"));
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.getPosition(1), Vector3(4, 2, 0));
    EXPECT_EQ(line.getPosition(-1), Vector3::zero());
    line.setStartWidth(0.2f);
    line.setEndWidth(0.1f);
    // The box is padded by half the larger width on each axis, 0.2 / 2 = 0.1, even at the thinner
    // end.
    EXPECT_TRUE(rendertest::near(line.bounds().min(), {-0.1f, -0.1f, -0.1f}));
    EXPECT_TRUE(rendertest::near(line.bounds().max(), {4.1f, 2.1f, 0.1f}));

    line.setUseWorldSpace(false);
    line.transform().setPosition({10, 0, 0});
    // Points now count from the object, so the far edge is 10 + 4 + 0.1.
    EXPECT_TRUE(rendertest::near(line.bounds().max(), {14.1f, 2.1f, 0.1f}));
    line.setPositionCount(-4);
    EXPECT_EQ(line.positionCount(), 0);
    // A negative count becomes 0, and a line without points has its bounds at the object's
    // position.
    EXPECT_TRUE(rendertest::near(line.bounds().center, {10, 0, 0}));
}

}  // namespace
