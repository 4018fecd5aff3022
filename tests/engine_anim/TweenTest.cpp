/*
 * Checks the timing of tweens, their delays, killing, lost targets and errors. Most tests tween a
 * small component that counts its setter calls, advance the harness by fixed steps and compare the
 * value with results worked out by hand. Within a frame the updates run first, then the tweens,
 * then the late updates, so an update sees the value that the previous frame left. A tween with a
 * target ends when the target is destroyed.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LogKind;
using engine::Quaternion;
using engine::Tween;
using engine::TweenSystem;
using engine::Vector3;

// A value to tween, with a count of setter calls and what update and late update saw of it.
struct Dial : engine::Behaviour {
    float value = 0;
    int sets = 0;
    // -1 lies outside the values tweened here, so a callback that has not run yet can be told
    // apart.
    float seenInUpdate = -1, seenInLateUpdate = -1;
    void update() override { seenInUpdate = value; }
    void lateUpdate() override { seenInLateUpdate = value; }
};

class TweenTest : public ::testing::Test {
protected:
    // The component is also passed as the target, which ties the tween's life to it. The lambdas
    // go through dial on each call and would reach freed memory if they ran after its object was
    // destroyed.
    Tween tweenDial(float end, float duration) {
        return TweenSystem::of(h.runtime())
            .to<float>(
                dial, [this] { return dial->value; },
                [this](float v) {
                    dial->value = v;
                    ++dial->sets;
                },
                end, duration);
    }
    engine::testing::Harness h;
    // Initialised after h, which creates the object; once a test destroys that object, this
    // pointer dangles.
    Dial* dial = &h.createObject("dial").addComponent<Dial>();
};

TEST_F(TweenTest, RunsFromTheStartValueToTheEndWithOutQuadAfterTheUpdates) {
    dial->value = 2;
    int completions = 0;
    Tween tween = tweenDial(6, 1).onComplete([&] { ++completions; });
    EXPECT_TRUE(tween.isActive());
    // OutQuad is 1 - (1 - t)^2, here over a span of 4 from the start value 2: 3.75, 5, 5.75 and
    // then 6.
    const float expected[] = {2 + 4 * 0.4375f, 2 + 4 * 0.75f, 2 + 4 * 0.9375f, 6};
    for (float value : expected) {
        h.step(0.25f);
        EXPECT_FLOAT_EQ(dial->value, value);
        EXPECT_FLOAT_EQ(dial->seenInLateUpdate, value) << "set before late update";
    }
    EXPECT_FLOAT_EQ(dial->seenInUpdate, expected[2]) << "update sees the value of the frame before";
    EXPECT_EQ(dial->value, 6.0f) << "the end value exactly";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isActive());
    h.steps(3, 0.25f);
    EXPECT_EQ(completions, 1);
    // One setter call for each of the four frames; the three steps after the end add none.
    EXPECT_EQ(dial->sets, 4);
    EXPECT_EQ(TweenSystem::of(h.runtime()).activeCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    tweenDial(10, 1).setDelay(0.5f).setEase(Ease::Linear);
    h.step(0.25f);
    EXPECT_EQ(dial->sets, 0);
    dial->value = 8;  // changed during the delay
    h.step(0.5f);     // 0.25 s of delay left, then 0.25 s of the tween
    // The start value is the 8 set during the delay, not the 0 at creation: 8 + (10 - 8) * 0.25 =
    // 8.5.
    EXPECT_FLOAT_EQ(dial->value, 8.5f);
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes) {
    int completions = 0;
    Tween stopped = tweenDial(4, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    h.step(0.5f);
    stopped.kill();
    h.steps(3, 0.5f);
    // Half of the way from 0 to 4; the steps after the kill neither move the value nor run the
    // completion.
    EXPECT_FLOAT_EQ(dial->value, 2);
    EXPECT_EQ(completions, 0);

    Tween completed = tweenDial(9, 1).onComplete([&] { ++completions; });
    completed.kill(true);
    EXPECT_EQ(dial->value, 9.0f);
    EXPECT_EQ(completions, 1);
    completed.kill(true);
    EXPECT_EQ(completions, 1) << "a finished tween ignores the call";
    Tween().kill(true);  // an empty handle too
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
    Dial* other = &h.createObject("other").addComponent<Dial>();
    tweenDial(1, 1);
    tweenDial(2, 1).setDelay(5);
    Tween kept = TweenSystem::of(h.runtime())
                     .to<float>(
                         other, [other] { return other->value; }, [other](float v) { other->value = v; }, 3, 1);
    // The tween still waiting out its delay counts too, and a second kill finds nothing left.
    EXPECT_EQ(TweenSystem::of(h.runtime()).kill(*dial), 2);
    EXPECT_EQ(TweenSystem::of(h.runtime()).kill(*dial), 0);
    EXPECT_TRUE(kept.isActive());
    h.step(0.5f);
    EXPECT_EQ(dial->sets, 0);
    EXPECT_GT(other->value, 0.0f);
}

TEST_F(TweenTest, ADestroyedTargetStopsTheTweenSilently) {
    int completions = 0;
    Tween tween = tweenDial(1, 1).onComplete([&] { ++completions; });
    h.step(0.25f);
    // Copied now, because dial must not be read once its object's memory is gone.
    int sets = dial->sets;
    h.runtime().destroy(&dial->gameObject());
    h.steps(8, 0.25f);  // the object's memory is gone after the first of these frames
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenSystem::of(h.runtime()).activeCount(), 0u);
    EXPECT_EQ(sets, 1);
    tween.kill(true);
    EXPECT_EQ(completions, 0) << "completing a lost tween touches nothing";
}

TEST_F(TweenTest, ATweenWithoutTargetAndScaledTime) {
    Color fog = Color::black();
    // With no target to end it, the tween relies on the captured local outliving every frame that
    // runs it.
    TweenSystem::of(h.runtime())
        .to<Color>(
            nullptr, [&] { return fog; }, [&](Color c) { fog = c; }, Color::white(), 1)
        .setEase(Ease::Linear);
    h.runtime().clock().setTimeScale(0.5f);
    h.step(1);
    // One second at half scale moves the tween by 0.5 s; at scale 0 the next second adds nothing.
    EXPECT_FLOAT_EQ(fog.r, 0.5f);
    h.runtime().clock().setTimeScale(0);
    h.step(1);
    EXPECT_FLOAT_EQ(fog.r, 0.5f);
}

TEST_F(TweenTest, AThrowingSetterEndsItsTweenOnly) {
    float other = 0;
    auto& tweens = TweenSystem::of(h.runtime());
    tweens.to<float>(
        nullptr, [] { return 0.0f; }, [](float) { throw std::runtime_error("broken setter"); }, 1, 1);
    tweens.to<float>(
        nullptr, [&] { return other; }, [&](float v) { other = v; }, 1, 1);
    h.steps(2, 0.25f);
    // Two frames but one exception: the tween is dropped at its first throw, while the other one
    // carries on and remains the single active tween.
    EXPECT_EQ(
        std::count_if(h.logs().begin(), h.logs().end(), [](const auto& m) { return m.kind == LogKind::Exception; }), 1);
    EXPECT_GT(other, 0.0f);
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenTest, TweensMadeByACompletionStartTheNextFrame) {
    // A duration of 0 finishes in the first frame that runs the tween. The one made in the
    // completion waits for the next frame, so a chain of such tweens cannot spin within a single
    // frame.
    tweenDial(1, 0).onComplete([this] { tweenDial(5, 0); });
    h.step(0.1f);
    EXPECT_EQ(dial->value, 1.0f);
    h.step(0.1f);
    EXPECT_EQ(dial->value, 5.0f);
}

}  // namespace
