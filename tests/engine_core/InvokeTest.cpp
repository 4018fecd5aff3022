/*
 * Checks delayed and repeating calls made through a behaviour: when they fall due, how they are
 * cancelled, and that they end with their owner. Frames of chosen length drive the clock, so each
 * due time can be worked out by hand, while callbacks count calls or note the time.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::testing::Harness;

// Has no hooks of its own; it just owns the invocations.
struct Ticker : engine::Behaviour {};

TEST(Invoke, RepeatedInvocationFiresOncePerPeriodDueAndCarriesTheRemainder) {
    Harness h;
    auto& t = h.createObject("t").addComponent<Ticker>();
    int ticks = 0;
    t.invokeRepeating(
        "Tick", [&] { ++ticks; }, 0.1f, 0.1f);
    // `total` is the running count. Time reaches 0.35, 0.39, 0.401 and 0.601 s, so the last frame
    // adds the calls due at 0.5 and 0.6.
    struct Case {
        float frame;
        int total;
    };
    // 0.35 s: due at 0.1, 0.2, 0.3; the 0.05 s left over carries so 0.4 falls due in the next 0.05 s frame.
    for (Case c : {Case{0.35f, 3}, Case{0.04f, 3}, Case{0.011f, 4}, Case{0.2f, 6}}) {
        h.step(c.frame);
        EXPECT_EQ(ticks, c.total) << "after a frame of " << c.frame;
    }
}

TEST(Invoke, DelayedInvocationRunsOnceAndCanBeCancelled) {
    Harness h;
    auto& t = h.createObject("t").addComponent<Ticker>();
    int once = 0, cancelled = 0;
    t.invoke(
        "Once", [&] { ++once; }, 0.5f);
    t.invoke(
        "Never", [&] { ++cancelled; }, 0.5f);
    t.cancelInvoke("Never");
    EXPECT_TRUE(t.isInvoking("Once"));
    EXPECT_FALSE(t.isInvoking("Never"));
    h.runFor(2.0f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    // Without a name this asks about any invocation, so the one-shot call is gone once it has
    // fired.
    EXPECT_FALSE(t.isInvoking());
}

TEST(Invoke, RestartFromInsideItsOwnCallTakesTheNewPeriodWithoutReentering) {
    Harness h;
    auto& t = h.createObject("t").addComponent<Ticker>();
    std::vector<double> times;
    int depth = 0;
    // A named std::function captured by reference, so the callback can schedule itself again.
    std::function<void()> typeChar = [&] {
        EXPECT_EQ(depth, 0) << "re-entered";
        ++depth;
        times.push_back(h.runtime().clock().timeAsDouble());
        if (times.size() == 1) {
            t.cancelInvoke("Type");
            t.invokeRepeating("Type", typeChar, 0.0f, 0.5f);  // first call "at once": next pass, not now
        }
        --depth;
    };
    t.invokeRepeating("Type", typeChar, 0.0f, 0.1f);
    h.step(0.1f);
    ASSERT_EQ(times.size(), 1u);
    h.step(0.1f);
    ASSERT_EQ(times.size(), 2u) << "the restarted invocation fires at the next pass";
    // The period counts from the restart at 0.1 s, not from the second call at 0.2 s. The next
    // call is due at 0.6 s, so the frames at 0.3, 0.4 and 0.5 s stay quiet.
    h.steps(3, 0.1f);
    EXPECT_EQ(times.size(), 2u);
    h.step(0.1f);
    EXPECT_EQ(times.size(), 3u) << "then every 0.5 s from the restart";
}

TEST(Invoke, InvocationsEndWithTheirBehaviour) {
    Harness h;
    GameObject& object = h.createObject("t");
    auto& t = object.addComponent<Ticker>();
    int ticks = 0;
    t.invokeRepeating(
        "Tick", [&] { ++ticks; }, 0.0f, 0.1f);
    h.step(0.1f);
    int before = ticks;
    h.runtime().destroy(&object);
    // Each of these frames is one period long, so a surviving invocation would raise the count.
    h.steps(5, 0.1f);
    EXPECT_EQ(ticks, before);
}

}  // namespace
