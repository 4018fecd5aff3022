// Building a play level and running its frames: 100 sectors of six drawn, solid faces, 500 mechanisms, 250
// gates and 250 sources with 1,000 links, from the content templates. Aim: the build under 100 ms, a frame
// under 1 ms (headless).

#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "level/LevelTypes.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/props/PropsInfo.h"
#include "play/PlayTypes.h"
#include "play/level/PlayMapBuild.h"
#include "play/settings/Settings.h"
#include "play/sources/LeverButton.h"

namespace {

// Writes a large stored map as text, puts it in an in-memory preference store and times
// play::PlayMapBuild on it. PlayBench does the setup once, outside the timed loops; build() then
// loads scene "Play" and steps one frame. One benchmark repeats that build, the other builds once
// and times the frames after it. The map is stored before the scene loads, and the button pointers
// gathered for the frame benchmark count on the level not being rebuilt.
constexpr int kSectors = 100;
constexpr int kMechanisms = 500;
constexpr int kGates = 250;
constexpr int kSources = 250;

// One face of a sector: its place relative to the sector's centre, 2 units out because sectors
// stand 4 apart, and its rotation.
struct RoomFace {
    const char* prop;
    engine::Vector3 local;
    engine::Vector3 euler;
};
const RoomFace kRoomFaces[] = {
    {"_floor1", {0, -2, 0}, {90, 0, 0}},     {"_wallBlack1", {0, 2, 0}, {270, 0, 0}},
    {"_wallWhite", {0, 0, 2}, {0, 0, 0}},    {"_wallWhite", {2, 0, 0}, {0, 90, 0}},
    {"_wallBlack", {0, 0, -2}, {0, 180, 0}}, {"_wallWhite", {-2, 0, 0}, {0, 270, 0}},
};

level::SaveDataLayer link(std::int32_t target, std::int32_t socket = 0) {
    level::SaveDataLayer made;
    made.ID = target;
    made.Outp = socket;
    return made;
}

// Mechanisms take ids 0..499 and gates 500..749; each gate drives two mechanisms, each source both sockets of a
// gate and two mechanisms.
std::string largeMap() {
    const level::PropsTable props = level::loadPropsInfo();
    level::SaveDataJSON map;
    for (int i = 0; i < kSectors; ++i) {
        level::SaveDataWalls walls;
        // Ten sectors to a row, 4 apart: i = 37 lands at (28, 0, 12).
        const engine::Vector3 centre(static_cast<float>(i % 10) * 4, 0, static_cast<float>(i / 10) * 4);
        walls.W.push_back(level::writeSectorRecord(props[0], centre));
        for (const auto& [name, local, euler] : kRoomFaces) {
            level::FaceRecord face;
            // The record holds the offset with its sign turned: the floor, 2 below the centre, is
            // written as (0, 2, 0).
            face.offset = -local;
            face.euler = euler;
            walls.W.push_back(level::writeFaceRecord(*props.findByName(name), face));
        }
        map.SaveDataWall.push_back(std::move(walls));
    }
    const std::string timeOut = "1";
    // Appends one object record, 40 to a row: i = 85 stands at (5, 0, 2). The name must be in the
    // props table, as the lookup's result is dereferenced at once.
    const auto put = [&](const char* name, std::int32_t id, std::vector<level::SaveDataLayer> links, int i) {
        level::ObjectRecord record;
        record.position = {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)};
        record.ID_Mexanizm = id;
        record.A.B = std::move(links);
        record.TimeDeaktiv = timeOut;
        map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName(name), record));
    };
    for (int i = 0; i < kMechanisms; ++i) put("Lamp", i, {}, i);
    // Gate 249 ends at lamps 498 and 499, so no lamp has two gates; this needs kMechanisms to be
    // at least twice kGates.
    for (int g = 0; g < kGates; ++g) put("AND", kMechanisms + g, {link(2 * g), link(2 * g + 1)}, g);
    // Source 3 links to gate 503 on sockets 0 and 1, and to lamps 6 and 7. With more sources than
    // gates, the targets would run past the last gate.
    for (int s = 0; s < kSources; ++s)
        put("Button1", 0, {link(kMechanisms + s, 0), link(kMechanisms + s, 1), link(2 * s), link(2 * s + 1)}, s);
    return engine::json::write(map);
}

struct PlayBench {
    engine::testing::Harness harness;

    PlayBench() {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::Log::setEchoToStderr(false);
        engine::registerRenderTypes();
        engine::registerPhysicsTypes();
        level::registerComponentTypes();
        play::registerComponentTypes();
        auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        memory->setString("GameMode", "Building");
        memory->setString(level::MapKeys::of(0, 0).Save, largeMap());
        engine::prefs::Preferences::install(harness.runtime(), std::move(memory));
        // The factory sets the loader's two pointers while the scene loads, before the frame that
        // build() steps.
        harness.runtime().scenes().registerScene("Play", [](engine::Scene& scene) {
            scene.createObject("Settings").addComponent<play::Settings>();
            engine::GameObject& level = scene.createObject("Level");
            auto& loader = scene.createObject("PlayMapBuild").addComponent<play::PlayMapBuild>();
            loader.combineRoot = &level.transform();
            loader.combining = &level.addComponent<engine::MeshCombiner>();
            return true;
        });
    }

    // Loads scene "Play" and runs its first frame, which builds the level.
    void build() {
        harness.runtime().scenes().loadScene("Play");
        harness.step(0.016f);
    }
};

void BM_BuildLevel(benchmark::State& state) {
    PlayBench bench;
    for (auto _ : state) bench.build();
    benchmark::DoNotOptimize(play::PlayMapBuild::playMapBuild->ObjDataSaves.size());
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond);

// Frames of 0.016 s while a tenth of the sources are pressed and released in turn, so gates, time-outs and
// events all run.
void BM_PlayFrame(benchmark::State& state) {
    PlayBench bench;
    bench.build();
    std::vector<play::LeverButton*> buttons;
    for (auto* button : bench.harness.scene().find("Level")->getComponentsInChildren<play::LeverButton>())
        buttons.push_back(button);
    std::size_t frame = 0;
    for (auto _ : state) {
        // The index needs at least one button. With 250 of them, the presses at frames 0, 10, 20,
        // 30 and 40 fall on buttons 0, 70, 140, 210 and 30; the round closes after 250 frames,
        // having touched 25.
        play::LeverButton& button = *buttons[(frame * 7) % buttons.size()];
        if (frame % 10 == 0) button.AktivButton ? button.DeAktiv() : button.Aktiv();
        bench.harness.step(0.016f);
        ++frame;
    }
    state.counters["buttons"] = static_cast<double>(buttons.size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
