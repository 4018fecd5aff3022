// The frame loop allocates nothing once a scene runs steadily: every allocation of this test binary is counted on
// the thread that makes it.

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSystem.h"
#include "engine/testing/Harness.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

// The replacements pair malloc with free themselves; GCC 12 at -O3 matches the free against operator new once both
// are inlined into a caller, and warns falsely (-Wmismatched-new-delete).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using engine::Runtime;
using engine::testing::Harness;

// Works in every per-frame hook, as a scene's behaviours do.
struct Busy : engine::Behaviour {
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }
    int fixedSteps = 0, updates = 0, lateUpdates = 0;
};

// Takes part in every phase of a frame.
template <int Order>
struct Phases : engine::FrameSystem {
    int order() const override { return Order; }
    void frameStart(Runtime&) override { ++calls; }
    void fixedStep(Runtime&) override { ++calls; }
    void afterUpdate(Runtime&) override { ++calls; }
    void render(Runtime&) override { ++calls; }
    void frameEnd(Runtime&) override { ++calls; }
    int calls = 0;
};

TEST(FrameLoop, ASteadyFrameAllocatesNothing) {
    Harness h;
    for (int i = 0; i < 20; ++i) h.createObject("busy").addComponent<Busy>();
    auto& first = h.runtime().system<Phases<-1>>();
    h.runtime().system<Phases<0>>();
    h.runtime().system<Phases<1>>();
    Busy& busy = *h.find("busy")->getComponent<Busy>();
    h.steps(3);  // starts run and the containers reach their size

    const std::size_t before = allocations;
    const int callsBefore = first.calls;
    h.steps(100, 0.025f);
    EXPECT_EQ(allocations - before, 0u);
    EXPECT_EQ(busy.updates, 103);
    EXPECT_GE(busy.fixedSteps, 100) << "fixed steps ran inside the counted frames";
    EXPECT_GE(first.calls - callsBefore, 100 * 5) << "every phase reached the systems";
}

}  // namespace
