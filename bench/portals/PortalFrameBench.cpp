// Frame time of the lit portal room under Mesa's software renderer at 1280 x 720: the room with no portals against
// the same room with the two portals open and linked on facing walls, the eye looking into one of them (each view
// camera draws the room once more), also with the view textures at half size. The ratio of the two is what a player
// feels. Needs a display:
//   scripts/with-virtual-display build/bench/portals/portals_bench

#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include "bench/common/HiddenWindow.h"
#include "engine/testing/Harness.h"
#include "tests/portal_gl/LitPortalRoom.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void frames(benchmark::State& state, bool withPortals, int resolutionStep = 0) {
    engine::testing::Harness h;
    bench::openHiddenWindow(h, kWidth, kHeight);
    playtest::LitPortalRoom room(h, kWidth, kHeight, withPortals, resolutionStep);
    h.runFor(0.5f);
    glFinish();
    for (auto _ : state) {
        h.step();
        glFinish();
    }
}

void BM_RoomWithoutPortals(benchmark::State& state) { frames(state, false); }
void BM_RoomWithTwoOpenPortals(benchmark::State& state) { frames(state, true); }
// The lowest resolution setting: view textures at half the screen's size.
void BM_RoomWithTwoOpenPortalsAtHalfViewSize(benchmark::State& state) { frames(state, true, 4); }

BENCHMARK(BM_RoomWithoutPortals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomWithTwoOpenPortals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomWithTwoOpenPortalsAtHalfViewSize)->Unit(benchmark::kMillisecond);

}  // namespace
