/*
 * Checks when coroutines started on a Behaviour run, resume and end, with Harness advancing the
 * frames by hand. Sequencer's coroutines append to steps at each point they reach, so a test reads
 * progress from that list and from the handle's isDone(). Waiter and Pending cover awaiting a type
 * that belongs to the test itself.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::testing::Harness;

struct Sequencer : engine::Behaviour {
    std::vector<std::string> steps;
    bool flag = false;

    Coroutine waits() {
        steps.push_back("begin");
        co_await engine::NextFrame{};
        steps.push_back("next-frame");
        co_await engine::WaitForSeconds{1.0f};
        steps.push_back("one-second");
        // The lambda captures this and is asked again on later frames, so the behaviour must
        // outlive the wait.
        co_await engine::WaitUntil{[this] { return flag; }};
        steps.push_back("flag");
    }

    // name is taken by value, so the copy lives in the coroutine's own frame and is still there
    // after the wait.
    Coroutine child(std::string name) {
        steps.push_back(name + "-begin");
        co_await engine::WaitForSeconds{0.5f};
        steps.push_back(name + "-end");
    }

    Coroutine parent() {
        co_await child("a");
        steps.push_back("after-a");
        co_await child("b");
        steps.push_back("after-b");
    }

    // Ends only when its frame is destroyed from outside. The counter is the caller's and must
    // outlive the coroutine.
    Coroutine forever(int& counter) {
        // Its destructor is the evidence that stopping a coroutine destroys its locals instead of
        // just leaving it suspended.
        struct Guard {
            std::vector<std::string>& steps;
            ~Guard() { steps.push_back("locals-destroyed"); }
        } guard{steps};
        for (;;) {
            ++counter;
            co_await engine::NextFrame{};
        }
    }
};

TEST(Coroutine, RunsToFirstWaitAtStartThenResumesAsWaitsEnd) {
    Harness h;
    auto& s = h.createObject("s").addComponent<Sequencer>();
    auto handle = s.startCoroutine(s.waits());
    // startCoroutine has already run the body up to its first co_await, before any frame was
    // stepped.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));
    h.step(0.1f);
    EXPECT_EQ(s.steps.back(), "next-frame");
    // The one-second wait began with the step above, so another 0.85 s is not enough; the 0.1 s
    // step after it completes the wait.
    h.runFor(0.85f, 0.1f);
    EXPECT_EQ(s.steps.back(), "next-frame");
    h.step(0.1f);
    EXPECT_EQ(s.steps.back(), "one-second");
    // With flag still false, passing frames alone must not end the WaitUntil.
    h.steps(3);
    EXPECT_FALSE(handle.isDone());
    s.flag = true;
    h.step();
    EXPECT_EQ(s.steps.back(), "flag");
    EXPECT_TRUE(handle.isDone());
}

TEST(Coroutine, AwaitingASequenceRunsItToItsEndFirst) {
    Harness h;
    auto& s = h.createObject("s").addComponent<Sequencer>();
    auto handle = s.startCoroutine(s.parent());
    // Leaves room for both 0.5 s waits, one after the other.
    h.runFor(2.0f, 0.1f);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"a-begin", "a-end", "after-a", "b-begin", "b-end", "after-b"}));
    EXPECT_TRUE(handle.isDone());
}

TEST(Coroutine, StopsWithoutRunningFurtherWhenItsObjectIsDestroyedDeactivatedOrStopped) {
    enum class How { Destroy, Deactivate, StopHandle, StopAll };
    for (How how : {How::Destroy, How::Deactivate, How::StopHandle, How::StopAll}) {
        Harness h;
        GameObject& object = h.createObject("s");
        auto& s = object.addComponent<Sequencer>();
        int counter = 0;
        auto handle = s.startCoroutine(s.forever(counter));
        h.steps(3);
        // One pass inside startCoroutine and one for each of the three frames.
        EXPECT_EQ(counter, 4);
        switch (how) {
        case How::Destroy: h.runtime().destroy(&object); break;
        case How::Deactivate: object.setActive(false); break;
        case How::StopHandle: s.stopCoroutine(handle); break;
        case How::StopAll: s.stopAllCoroutines(); break;
        }
        bool destroyed = how == How::Destroy;
        // Destroy is left out because its teardown waits for the end of the frame, and after that
        // s must no longer be read.
        if (!destroyed) {
            EXPECT_EQ(s.steps, (std::vector<std::string>{"locals-destroyed"})) << "case " << static_cast<int>(how);
        }
        h.steps(3);
        // Activating the object again must not revive a coroutine that deactivation ended.
        if (how == How::Deactivate) object.setActive(true);
        h.steps(3);
        EXPECT_EQ(counter, 4) << "case " << static_cast<int>(how);
        EXPECT_TRUE(handle.isDone());
        EXPECT_EQ(h.runtime().coroutines().runningCount(), 0u);
    }
}

TEST(Coroutine, CannotStartOnAnInactiveObject) {
    Harness h;
    GameObject& object = h.createObject("s");
    auto& s = object.addComponent<Sequencer>();
    object.setActive(false);
    auto handle = s.startCoroutine(s.waits());
    EXPECT_TRUE(handle.isDone());
    // Even "begin" is missing: the body was never entered, and the returned handle counts as done
    // from the outset.
    EXPECT_TRUE(s.steps.empty());
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "inactive"));
}

// isDone() is all that co_await asks of such an object.
struct Pending {
    bool done = false;
    bool isDone() const { return done; }
};

struct Waiter : engine::Behaviour {
    bool finished = false;
    // Holds a reference, so the awaited object has to live until the wait is over.
    Coroutine wait(const Pending& p) {
        co_await p;
        finished = true;
    }
};

TEST(Coroutine, AwaitsAnyObjectThatReportsDone) {
    Harness h;
    auto& w = h.createObject("w").addComponent<Waiter>();
    Pending pending;
    w.startCoroutine(w.wait(pending));
    h.steps(3);
    EXPECT_FALSE(w.finished);
    pending.done = true;
    h.step();
    EXPECT_TRUE(w.finished);
}

}  // namespace
