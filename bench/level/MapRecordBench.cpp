// Saving and loading a large editor map: 200 sectors (1,400 records) and 1,000 free objects, a third of them
// sources and gates with wired links, built from the content templates (about 410 KB of map record), also at half
// and twice that size. Aim: each under 20 ms; reading and decoding the record within 3x of a bare simdjson parse of
// the same text, and all of it linear in the map's size.

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <simdjson.h>

#include <benchmark/benchmark.h>

#include "bench/common/SideBySide.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapBuildSave.h"
#include "level/map/ObjectRecord.h"
#include "level/map/RecordFields.h"
#include "level/map/SectorRecord.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/props/PropsInfo.h"
#include "tests/level/EditorContentTypes.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using level::MapBuildSave;
using level::ObjDataSave;

// An editor scene with its saver, started on an empty map.
struct EditorBench {
    EditorBench() {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::Log::setEchoToStderr(false);
        leveltest::registerEditorContentTypes();
        engine::prefs::Preferences::install(harness.runtime(),
                                            std::make_unique<engine::prefs::MemoryPreferenceStore>());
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

// The full map: 200 sectors and 1,000 free objects.
constexpr int kSectors = 200;
constexpr int kObjects = 1000;

void buildLargeMap(EditorBench& bench, int sectors = kSectors, int objects = kObjects) {
    for (int i = 0; i < sectors; ++i) {
        Vector3 centre(static_cast<float>(i % 20) * 4, 0, static_cast<float>(i / 20) * 4);
        engine::resources::Templates::instantiate("_Sector", centre, engine::Quaternion::identity())
            ->setName("_Sector");
    }
    level::SaveDataLayer wired;
    std::vector<level::WireVertex> wire;
    for (int v = 0; v < 8; ++v)
        wire.push_back({{0, 0, static_cast<float>(v) * 0.5f}, {0, v < 4 ? 1.0f : 0.0f, v < 4 ? 0.0f : 1.0f}});
    level::writeWire(wired, wire);
    wired.F_P = {"0", "0", "3.5"};
    for (int i = 0; i < objects; ++i) {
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

// Half the full map, the full map and twice it, as (sectors, objects).
void mapSizes(benchmark::internal::Benchmark* benchmark) {
    for (int times : {1, 2, 4}) benchmark->Args({kSectors * times / 2, kObjects * times / 2});
}

// The saved map record of that many sectors and free objects, built once per size.
const std::string& savedMap(int sectors, int objects) {
    static std::map<std::pair<int, int>, std::string> saved;
    std::string& map = saved[{sectors, objects}];
    if (map.empty()) {
        EditorBench source;
        buildLargeMap(source, sectors, objects);
        source.saver->saveFast();
        map = source.saver->SaveLevel;
    }
    return map;
}

// Every record of the map read as the loader reads it before building: sector origins, faces and free objects with
// their links. Returns how many records read, so none of it is optimised away.
std::size_t decodeRecords(const level::SaveDataJSON& map, const level::PropsTable& props) {
    using Kind = level::PropsID::OPTIONS;
    std::size_t read = 0;
    for (const level::SaveDataWalls& sector : map.SaveDataWall) {
        for (const level::SaveDataObject& record : sector.W) {
            level::RecordFields fields(record, "sector");
            auto id = fields.integer(0);
            if (!id) continue;
            if (*id == 0) {
                read += level::readSectorOrigin(fields).has_value();
                continue;
            }
            for (const level::PropsID* prop : props.findById(*id))
                if (prop->opt == Kind::Wall || prop->opt == Kind::WallAktiv)
                    read += level::readFaceRecord(fields, *prop).has_value();
        }
    }
    for (const level::SaveDataObject& record : map.SaveDataObject) {
        level::RecordFields fields(record, "object");
        auto id = fields.integer(0);
        if (!id) continue;
        for (const level::PropsID* prop : props.findById(*id))
            if (level::isFreeObjectKind(prop->opt)) read += level::readObjectRecord(fields, *prop).has_value();
    }
    return read;
}

// Reading the map record and decoding every record, links included, beside a bare simdjson parse of the same text
// (which leaves the links, texts inside the record, unparsed).
void MapReadAndDecode(benchmark::State& state) {
    const std::string& map = savedMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const level::PropsTable props = level::loadPropsInfo();
    const simdjson::padded_string padded(map);
    simdjson::dom::parser parser;
    std::size_t decoded = 0;
    bench::sideBySide(
        state,
        [&] {
            auto read = level::readMapRecord(map);
            if (!read) state.SkipWithError(read.error().c_str());
            decoded = decodeRecords(read.value(), props);
            benchmark::DoNotOptimize(decoded);
        },
        [&] {
            simdjson::dom::element root;
            if (parser.parse(padded).get(root) != simdjson::SUCCESS) state.SkipWithError("simdjson refused the map");
            benchmark::DoNotOptimize(root);
        });
    state.counters["records"] = static_cast<double>(decoded);
    state.counters["KB"] = static_cast<double>(map.size()) / 1024;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.size()));
}
BENCHMARK(MapReadAndDecode)->Apply(mapSizes)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The whole load: reading, decoding and building every sector and object in a fresh editor scene.
void LoadMap(benchmark::State& state) {
    const std::string& map = savedMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
    state.counters["KB"] = static_cast<double>(map.size()) / 1024;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * map.size()));
}
BENCHMARK(LoadMap)->Apply(mapSizes)->Unit(benchmark::kMillisecond);

}  // namespace
