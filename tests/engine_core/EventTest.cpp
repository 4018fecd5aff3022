/*
 * Checks how engine::Event behaves when its handlers change while a raise is running, and how
 * handlers are removed by owner. A raise calls the handlers present when it began, in order of
 * subscription; additions and removals count from the next one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace {

TEST(Event, HandlersRemovedDuringARaiseStillRunInThatRaiseButNotTheNext) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference; they hold
    // their real values by the time it runs.
    engine::Event<>::Handle self = 0, other = 0;
    self = event.subscribe([&] {
        calls.push_back("self");
        event.unsubscribe(self);
        event.unsubscribe(other);
    });
    other = event.subscribe([&] { calls.push_back("other"); });
    event.subscribe([&] { calls.push_back("third"); });

    event.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other", "third"}));
    calls.clear();
    event.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST(Event, HandlerAddedDuringARaiseWaitsForTheNextOne) {
    engine::Event<int> event;
    std::vector<int> seen;
    event.subscribe([&](int v) {
        seen.push_back(v);
        // Only the value 1 adds a handler, so the second raise reaches exactly two: 2 from the
        // first and 100 + 2 from the new one.
        if (v == 1) event.subscribe([&](int w) { seen.push_back(100 + w); });
    });
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

TEST(Event, OwnerRemovalTakesAllItsHandlersAndRaisingEmptyDoesNothing) {
    engine::Event<> event;
    int owner = 0, count = 0;
    event.subscribe([&] { ++count; }, &owner);
    event.subscribe([&] { ++count; }, &owner);
    event.subscribe([&] { count += 10; });
    // The owner's address serves as the key. Ten, not twelve, shows that just the ownerless
    // handler is left.
    event.unsubscribeOwner(&owner);
    event.raise();
    EXPECT_EQ(count, 10);
    event.clear();
    EXPECT_TRUE(event.empty());
    event.raise();
    EXPECT_EQ(count, 10);
}

}  // namespace
