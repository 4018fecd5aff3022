// Beams through a portal pair: 20 emitters each shooting into the blue portal, their child beams leaving the red one
// into a wall, so every physics step casts 40 all-hits rays and places 20 children. Aim: a step under 0.5 ms
// (headless).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/Harness.h"
#include "play/settings/OptionKeys.h"
#include "tests/play/LaserBuilder.h"
#include "tests/play/PortalBuilder.h"

namespace {

constexpr int kBeams = 20;
constexpr float kStep = 0.02f;

void BM_TwentyBeamsThroughAPortalPair(benchmark::State& state) {
    engine::testing::Harness h;
    engine::registerRenderTypes();  // the child beams are copies
    auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
    memory->setInt(play::options::ResolutionWidth, 64);
    memory->setInt(play::options::ResolutionHeight, 64);
    engine::prefs::Preferences::install(h.runtime(), std::move(memory));

    // Blue faces +Z at the origin, red faces -X at x = 20; the wall stands 10 beyond red.
    play::Portal& blue = playtest::buildPortal(h, 0, {0, 0, 0}, engine::Quaternion::identity(),
                                               playtest::portalMaterial(engine::Color::white()));
    play::Portal& red = playtest::buildPortal(h, 1, {20, 0, 0}, engine::Quaternion::euler(0, 270, 0),
                                              playtest::portalMaterial(engine::Color::white()));
    engine::GameObject& wall = h.createObject("Wall");
    wall.transform().setPosition({10, 0, 0});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 4, 4));
    blue.gameObject().setActive(true);
    red.gameObject().setActive(true);
    h.steps(20, kStep);  // the openings have grown to full size

    std::vector<play::Laser*> beams;
    for (int i = 0; i < kBeams; ++i) {
        const float x = -0.4f + 0.8f * static_cast<float>(i) / (kBeams - 1);
        beams.push_back(&playtest::buildBeam(h, {x, 0.1f, 5}, engine::Quaternion::euler(0, 180, 0)));
    }
    h.steps(3, kStep);
    for (const play::Laser* beam : beams)
        if (!beam->Child) state.SkipWithError("a beam made no child through the pair");

    for (auto _ : state) h.step(kStep);
}

BENCHMARK(BM_TwentyBeamsThroughAPortalPair)->Unit(benchmark::kMicrosecond);

}  // namespace
