// Frame time of the GL backend under Mesa's software renderer: 2,000 lit boxes seen by a camera drawing into
// a 512 x 512 render texture and by the main camera drawing onto a 1280 x 720 screen, with fog; once with
// every box drawn on its own and once merged by the mesh combiner. Needs a display:
//   scripts/with-virtual-display build/bench/engine_gl/engine_gl_bench

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

constexpr int kBoxes = 2000;
// Boxes side by side in a row. Four rows are stacked into a wall of 200, so 2,000 boxes make ten
// walls, one behind another.
constexpr int kRow = 50;

// The scene both benchmarks draw. The constructor builds it and draws one frame; after that each
// frame() is one measured frame.
class BoxScene {
public:
    explicit BoxScene(bool merged) {
        gl::GlWindow::Options options;
        options.hidden = true;
        auto backend = gl::GlRenderBackend::create(options);
        if (!backend) throw std::runtime_error(backend.error());
        render().setBackend(std::move(backend).value());

        RenderSettings& settings = RenderSettings::of(h_.scene());
        settings.setFog(true);
        GameObject& sun = h_.createObject("sun");
        sun.transform().setEulerAngles({50, 30, 0});
        sun.addComponent<Light>().setType(LightType::Directional);

        // All boxes share this mesh and take the four materials in turn, 500 boxes to each.
        auto cube = PrimitiveMesh::create(PrimitiveType::Cube);
        std::shared_ptr<Material> materials[4];
        for (int i = 0; i < 4; ++i) {
            materials[i] = std::make_shared<Material>("Standard");
            // Runs from (0.3, 0.5, 0.8) at 0 to (0.9, 0.5, 0.35) at 3, so each channel stays
            // between 0 and 1.
            materials[i]->setColor(Color(0.3f + 0.2f * i, 0.5f, 0.8f - 0.15f * i, 1));
        }
        GameObject& level = h_.createObject("level");
        for (int i = 0; i < kBoxes; ++i) {
            GameObject& box = h_.createObject("box", &level.transform());
            // The last box, 1999, is number 49 in its row, in row 3 of wall 9, which puts it at
            // (36.5, 4.5, 18.5). The first is at (-37, 0, 5).
            box.transform().setPosition(
                {float(i % kRow) * 1.5f - 37.0f, float(i / kRow % 4) * 1.5f, float(i / (kRow * 4)) * 1.5f + 5.0f});
            box.addComponent<MeshFilter>().setMesh(cube);
            box.addComponent<MeshRenderer>().setSharedMaterial(materials[i % 4]);
            // Done whether or not the boxes are merged, so that merging is the one difference
            // between the two runs.
            render().markStatic(box);
        }
        // Has to follow the loop, since the combiner sits on the parent and the boxes must already
        // be below it.
        if (merged) level.addComponent<MeshCombiner>().combine();

        GameObject& eye = h_.createObject("main");
        eye.transform().setPosition({0, 12, -20});
        eye.transform().setEulerAngles({25, 0, 0});
        // The farthest box is about 55 units away, well inside the far plane.
        eye.addComponent<Camera>().setFarClipPlane(200);
        GameObject& viewer = h_.createObject("viewer");
        viewer.transform().setPosition({-30, 6, -5});
        viewer.transform().setEulerAngles({10, 40, 0});
        viewer.addComponent<Camera>().setTargetTexture(std::make_shared<RenderTexture>(512, 512, 24));
        // Draws once before any timing, so that work done only for a first frame stays out of the
        // results.
        h_.step();
        glFinish();
    }

    void frame() {
        h_.step();
        // Waits until GL has finished drawing; without it the time could cover little more than
        // queuing the commands.
        glFinish();
    }

private:
    RenderSystem& render() { return h_.runtime().system<RenderSystem>(); }

    testing::Harness h_;
};

void frameTime(benchmark::State& state, bool merged) {
    // Built outside the timed loop, so neither the window nor the set-up is measured.
    BoxScene scene(merged);
    for (auto _ : state) scene.frame();
}

void BM_BoxesEachDrawn(benchmark::State& state) { frameTime(state, false); }
void BM_BoxesMerged(benchmark::State& state) { frameTime(state, true); }

BENCHMARK(BM_BoxesEachDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxesMerged)->Unit(benchmark::kMillisecond);

}  // namespace
