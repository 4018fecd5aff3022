/*
 * Checks the process-wide log: what listeners receive and in which order, what reaches standard
 * error, and that removing a listener holds while another thread is logging. Listeners and the
 * echo switch are static state shared by these tests, so a test removes what it added, and one
 * that turns the echo off turns it on again.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Log, ListenersReceiveKindTextAndTraceInOrder) {
    std::vector<std::string> seen;
    int a = engine::Log::addListener([&](const engine::LogMessage& m) { seen.push_back("a:" + m.text); });
    // The last field is the kind as a number: 3 for an exception, 1 for a warning. A warning has
    // no trace, hence the empty middle of "b:w||1".
    int b = engine::Log::addListener([&](const engine::LogMessage& m) {
        seen.push_back("b:" + m.text + "|" + m.stackTrace + "|" + std::to_string(static_cast<int>(m.kind)));
    });
    engine::Log::exception("boom", "at f()");
    engine::Log::removeListener(a);
    engine::Log::warning("w");
    engine::Log::removeListener(b);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:boom", "b:boom|at f()|3", "b:w||1"}));
}

TEST(Log, StandardErrorGetsEveryMessageUnlessSilencedEvenWhileAListenerListens) {
    struct Case {
        bool listening, echo;
        const char* expected;
    };
    const Case cases[] = {
        {false, true, "[Warning] disk low\n"},
        {true, true, "[Warning] disk low\n"},  // the in-game console listens: the process's output goes on
        {true, false, ""},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "listening " << c.listening << ", echo " << c.echo);
        // -1 stands for no listener. It is still passed to removeListener below, which has to
        // accept a handle that names nobody.
        int listener = c.listening ? engine::Log::addListener([](const engine::LogMessage&) {}) : -1;
        engine::Log::setEchoToStderr(c.echo);
        testing::internal::CaptureStderr();
        engine::Log::warning("disk low");
        std::string written = testing::internal::GetCapturedStderr();
        engine::Log::setEchoToStderr(true);
        engine::Log::removeListener(listener);
        EXPECT_EQ(written, c.expected);
    }
}

// Servers log from their own threads while a test's harness, a listener, goes away: once removeListener returns,
// the listener must not be called any more, or it writes into a destroyed owner.
TEST(Log, AListenerIsNotCalledAfterItsRemovalWhileAnotherThreadLogs) {
    engine::Log::setEchoToStderr(false);
    constexpr int kListeners = 3000;
    // The flags start false and outlive the writer thread, so even a late call reads a live flag.
    auto removed = std::make_unique<std::atomic<bool>[]>(kListeners);
    std::atomic<int> lateCalls{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop) engine::Log::info("tick");
    });
    for (int i = 0; i < kListeners; ++i) {
        std::atomic<bool>& gone = removed[i];
        const int handle = engine::Log::addListener([&gone, &lateCalls](const engine::LogMessage&) {
            if (gone) ++lateCalls;
        });
        // Gives the writer a chance to be inside the listener when the removal comes.
        std::this_thread::yield();
        engine::Log::removeListener(handle);
        // Set only once removeListener has returned: a call overlapping the removal may finish,
        // but one that still sees true came too late.
        gone = true;
    }
    stop = true;
    writer.join();
    engine::Log::setEchoToStderr(true);
    EXPECT_EQ(lateCalls, 0);
}

}  // namespace
