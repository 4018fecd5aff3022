#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Log, ListenersReceiveKindTextAndTraceInOrder) {
    std::vector<std::string> seen;
    int a = engine::Log::addListener([&](const engine::LogMessage& m) { seen.push_back("a:" + m.text); });
    int b = engine::Log::addListener([&](const engine::LogMessage& m) {
        seen.push_back("b:" + m.text + "|" + m.stackTrace + "|" + std::to_string(static_cast<int>(m.kind)));
    });
    engine::Log::exception("boom", "at f()");
    engine::Log::removeListener(a);
    engine::Log::warning("w");
    engine::Log::removeListener(b);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:boom", "b:boom|at f()|3", "b:w||1"}));
}

}  // namespace
