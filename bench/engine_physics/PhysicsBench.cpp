// Step time and ray casts against a level-sized scene: 1,000 static boxes (900 floor tiles and 100 pillars)
// and 100 bouncing bodies. Aim: one frame with one physics step under 2 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Frame length in seconds, used for settling as well as for the measured steps.
constexpr float kStep = 0.02f;
constexpr int kTiles = 30;

class Level {
public:
    Level() {
        auto bouncy = std::make_shared<PhysicsMaterial>();
        // Full bounciness combined by maximum wins over whatever the static boxes have, so the
        // bodies lose little speed on impact and are kept from coming to rest early.
        bouncy->bounciness = 1.0f;
        bouncy->bounceCombine = MaterialCombine::Maximum;
        // Tiles 1 unit wide at a spacing of 1 touch edge to edge. Their centre at -0.1 and height
        // of 0.2 put the floor's surface at y = 0, and the pillars below, 2 high with their centre
        // at 1, stand on it.
        for (int x = 0; x < kTiles; ++x)
            for (int z = 0; z < kTiles; ++z) add({float(x), -0.1f, float(z)}, {1, 0.2f, 1});
        for (int i = 0; i < 100; ++i) add({1.5f + float(i % 10) * 3, 1, 1.5f + float(i / 10) * 3}, {0.4f, 2, 0.4f});
        for (int i = 0; i < 100; ++i) {
            GameObject& o = h_.createObject("Body");
            // Positions and velocities come from the index alone, so each run starts alike. Body
            // 37 starts at (20.5, 3, 10.5) with velocity (0, 0, -1).
            o.transform().setPosition({3 + float(i % 10) * 2.5f, 2 + float(i % 3), 3 + float(i / 10) * 2.5f});
            o.addComponent<SphereCollider>(0.3f).setMaterial(bouncy);
            RigidBody& body = o.addComponent<RigidBody>();
            body.setVelocity({float(i % 5) - 2, 0, float(i % 7) - 3});
            bodies_.push_back(&body);
        }
        // One second, or 50 frames, passes before anything is measured, so that the timing starts
        // with bodies already falling and colliding.
        h_.runFor(1.0f, kStep);
    }

    void step() { h_.step(kStep); }
    PhysicsWorld& world() { return h_.scene().service<PhysicsWorld>(); }
    int awake() const {
        int count = 0;
        for (const RigidBody* body : bodies_) count += body->isSleeping() ? 0 : 1;
        return count;
    }

private:
    // Without a RigidBody the box takes part in collisions but does not move.
    void add(Vector3 position, Vector3 size) {
        GameObject& o = h_.createObject("Static");
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(size);
    }

    testing::Harness h_;
    std::vector<RigidBody*> bodies_;
};

void stepTime(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.step();
    // Sleeping bodies cost little, so the step time is only comparable between runs with a similar
    // count here. It is taken after the last step.
    state.counters["awake_bodies"] = level.awake();
}
BENCHMARK(stepTime)->Unit(benchmark::kMicrosecond);

void rayCasts(benchmark::State& state) {
    Level level;
    // The fixed seed gives the same rays on each run, and drawing them ahead keeps the random
    // numbers out of the timing.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.0f, float(kTiles)), tilt(-0.5f, 0.5f);
    struct Ray {
        Vector3 origin, direction;
    };
    std::vector<Ray> rays(1024);
    // Rays start at height 4, above the pillars' tops at 2, and point down with a sideways lean of
    // at most 0.5 per unit of fall. They reach the floor's level within about 4.9 units, well
    // inside the limit of 50.
    for (Ray& ray : rays) ray = {{across(random), 4, across(random)}, {tilt(random), -1, tilt(random)}};
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        RaycastHit hit;
        hits += level.world().raycast(ray.origin, ray.direction, hit, 50.0f) ? 1 : 0;
    }
    // Using the sum keeps the compiler from dropping the casts.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(rayCasts);

// The part of every query spent bringing moved transforms into the world (all 1,100 colliders are checked).
void transformScan(benchmark::State& state) {
    Level level;
    // Nothing moves between the calls, so this measures the check itself and not the updating of
    // moved colliders.
    for (auto _ : state) level.world().syncTransforms();
}
BENCHMARK(transformScan);

}  // namespace
