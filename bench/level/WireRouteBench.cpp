// Routing and meshing one wire across a corridor of 50 joined sectors (200 units of floor, built from the content
// template with the walls between neighbours removed): the generator walks its four variants, then the longest
// candidate path becomes the wire fed vertex by vertex to the shared builder and its mesh is read. Aim: under 2 ms.

#include <cmath>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "editor/links/PunctirGeneration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/wires/CurveLineRenderer.h"
#include "tests/level/EditorContentTypes.h"

namespace {

using engine::Vector3;

constexpr int kSectors = 50;
constexpr float kSectorSize = 4.0f;

struct Corridor {
    Corridor() {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::Log::setEchoToStderr(false);
        leveltest::registerEditorContentTypes();
        for (int i = 0; i < kSectors; ++i) {
            engine::GameObject* sector = engine::resources::Templates::instantiate(
                "_Sector", {static_cast<float>(i) * kSectorSize, 0, 0}, engine::Quaternion::identity());
            // Joined neighbours share no wall: drop the walls facing the next and the previous sector.
            std::vector<engine::GameObject*> shared;
            for (engine::Transform* face : sector->transform().children()) {
                const float side = face->localPosition().x;
                if ((side > 1.0f && i + 1 < kSectors) || (side < -1.0f && i > 0)) shared.push_back(&face->gameObject());
            }
            for (engine::GameObject* face : shared) engine::destroy(face);
        }
        engine::GameObject& generatorObject = harness.createObject("PunctirGeneration");
        generator = &generatorObject.addComponent<editor::PunctirGeneration>();
        generator->count_shet = 250;
        generator->layerMask = 1u << 8;
        // The four walking planes: along x and z, each turning toward the floor's normal.
        const Vector3 ups[] = {Vector3::right(), Vector3::forward(), Vector3::left(), Vector3::back()};
        for (int v = 0; v < 4; ++v) {
            engine::GameObject& frame = harness.createObject("Variant", &generatorObject.transform());
            frame.transform().setRotation(engine::Quaternion::lookRotation(Vector3::up(), ups[v]));
            generator->variant_vektor[static_cast<std::size_t>(v)]._Transform = &frame.transform();
        }
        generatorObject.transform().setPosition({-1.5f, -1.98f, 0.5f});
        builder = &harness.createObject("CurveLineRenderer").addComponent<level::CurveLineRenderer>();
        builder->width = 0.1f;
        harness.step();
    }

    engine::testing::Harness harness;
    editor::PunctirGeneration* generator = nullptr;
    level::CurveLineRenderer* builder = nullptr;
};

void RouteAndMeshWire(benchmark::State& state) {
    Corridor corridor;
    std::size_t meshVertices = 0;
    std::size_t wireVertices = 0;
    for (auto _ : state) {
        corridor.generator->start();
        const auto* longest = &corridor.generator->variant_vektor[0];
        for (const auto& variant : corridor.generator->variant_vektor)
            if (variant.masiv.size() > longest->masiv.size()) longest = &variant;
        corridor.builder->ClearVertices();
        for (const Vector3& point : longest->masiv) corridor.builder->AddVertex(point, Vector3::up());
        auto mesh = corridor.builder->builtMesh();
        benchmark::DoNotOptimize(mesh->vertices().data());
        meshVertices = mesh->vertices().size();
        wireVertices = longest->masiv.size();
    }
    state.counters["wire_vertices"] = static_cast<double>(wireVertices);
    state.counters["mesh_vertices"] = static_cast<double>(meshVertices);
}
BENCHMARK(RouteAndMeshWire)->Unit(benchmark::kMicrosecond);

}  // namespace
