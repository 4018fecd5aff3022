// Saving and loading a large editor map: 200 sectors (1,400 records) and 1,000 free objects, a third of them
// sources and gates with wired links, built from the content templates. Aim: each under 20 ms.

#include "level/LevelTypes.h"
#include "level/map/MapBuildSave.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/props/PropsInfo.h"

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using level::MapBuildSave;
using level::ObjDataSave;
using engine::GameObject;
using engine::Vector3;

// An editor scene with its saver, started on an empty map.
struct EditorBench {
    EditorBench() {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::Log::setEchoToStderr(false);
        level::registerComponentTypes();
        engine::prefs::Preferences::install(harness.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        harness.runtime().scenes().registerScene("Building", [](engine::Scene&) { return true; });
        harness.runtime().scenes().loadScene("Building");
        saver = &harness.createObject("MapBuildSave").addComponent<MapBuildSave>();
        harness.step();
    }

    GameObject& place(const std::string& name, Vector3 position) {
        GameObject* made = engine::resources::Templates::instantiate("Buildresources/" + name, position,
                                                                     engine::Quaternion::euler(0, 90, 0));
        made->setName(name);
        return *made;
    }

    GameObject& mechanism(const std::string& name, std::int32_t id, Vector3 position) {
        GameObject& made = place(name, position);
        auto* data = made.getComponent<ObjDataSave>();
        data->ID_Mexanizm = id;
        saver->MehAktiv.store(id, *data);
        return made;
    }

    engine::testing::Harness harness;
    MapBuildSave* saver = nullptr;
};

void buildLargeMap(EditorBench& bench) {
    for (int i = 0; i < 200; ++i) {
        Vector3 centre(static_cast<float>(i % 20) * 4, 0, static_cast<float>(i / 20) * 4);
        engine::resources::Templates::instantiate("_Sector", centre, engine::Quaternion::identity())->setName("_Sector");
    }
    level::SaveDataLayer wired;
    std::vector<level::WireVertex> wire;
    for (int v = 0; v < 8; ++v) wire.push_back({{0, 0, static_cast<float>(v) * 0.5f}, {0, v < 4 ? 1.0f : 0.0f, v < 4 ? 0.0f : 1.0f}});
    level::writeWire(wired, wire);
    wired.F_P = {"0", "0", "3.5"};
    for (int i = 0; i < 1000; ++i) {
        Vector3 at(static_cast<float>(i % 40) * 2 + 0.5f, -1.5f, static_cast<float>(i / 40) * 1.5f + 0.3f);
        switch (i % 6) {
        case 0: bench.place("2x2x2", at); break;
        case 1: bench.place("Cube", at); break;
        case 2: bench.mechanism("Lamp", i, at); break;
        case 3: bench.mechanism("AND", i, at).getComponent<ObjDataSave>()->A.B = {wired}; break;
        default: {
            wired.ID = i - (i % 6) + 2;  // the lamp of this group of six
            bench.place("Button1", at).getComponent<ObjDataSave>()->A.B = {wired, wired};
        }
        }
    }
}

void SaveMap(benchmark::State& state) {
    EditorBench bench;
    buildLargeMap(bench);
    for (auto _ : state) {
        bench.saver->saveFast();
        benchmark::DoNotOptimize(bench.saver->SaveLevel.data());
    }
    state.counters["bytes"] = static_cast<double>(bench.saver->SaveLevel.size());
}
BENCHMARK(SaveMap)->Unit(benchmark::kMillisecond);

void LoadMap(benchmark::State& state) {
    std::string map;
    {
        EditorBench source;
        buildLargeMap(source);
        source.saver->saveFast();
        map = source.saver->SaveLevel;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<EditorBench>();
        bench->saver->SaveLevel = map;
        state.ResumeTiming();
        bench->saver->Load();
        MapBuildSave::mapGenerationFinish.raise();
        state.PauseTiming();
        benchmark::DoNotOptimize(bench->saver->MehAktiv.size());
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadMap)->Unit(benchmark::kMillisecond);

}  // namespace
