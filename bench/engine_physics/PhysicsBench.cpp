// Step time and closest-hit rays against a level-sized scene: 1,000 static boxes (900 floor tiles and 100 pillars)
// and 100 bouncing boxes, once through our physics layer and once built through btDiscreteDynamicsWorld directly
// (the anchor: same shapes, materials, world set-up and step). scripts/bench prints the ratios.

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
// Only BulletLevel sets this. OurLevel runs with the physics layer's own gravity, so the
// comparison holds only while the two agree.
constexpr float kGravity = -9.81f;
constexpr int kTiles = 30;
constexpr int kBodies = 100;
constexpr float kBodySize = 0.6f;
// Far more than needed: a ray starts 4 above the floor, and even the most slanted one meets floor
// level after about 4.9 units.
constexpr float kRayLength = 50.0f;
// Our default material's friction, averaged with itself; the anchor multiplies, so each side takes the root.
constexpr float kFriction = 0.6f;

// position is the centre and size the full edge lengths; Bullet's box shapes take half of them.
struct Box {
    Vector3 position, size;
};

// The static boxes and the bodies' starting points and velocities, shared by both worlds.
std::vector<Box> staticBoxes() {
    std::vector<Box> boxes;
    // Tiles are 1 wide and 1 apart, so they join into one floor. Their centres lie half a
    // thickness below zero, which puts the top at height 0.
    for (int x = 0; x < kTiles; ++x)
        for (int z = 0; z < kTiles; ++z) boxes.push_back({{float(x), -0.1f, float(z)}, {1, 0.2f, 1}});
    // Pillars are 2 high with their centres at 1, so they stand on the floor, in a 10 by 10 grid 3
    // apart. Pillar 57 is at x = 1.5 + 7 * 3 = 22.5 and z = 1.5 + 5 * 3 = 16.5.
    for (int i = 0; i < 100; ++i)
        boxes.push_back({{1.5f + float(i % 10) * 3, 1, 1.5f + float(i / 10) * 3}, {0.4f, 2, 0.4f}});
    return boxes;
}
// Also a 10 by 10 grid, but 2.5 apart and at heights 2, 3 and 4 in turn, so the bodies do not all
// land at the same moment.
Vector3 bodyStart(int i) { return {3 + float(i % 10) * 2.5f, 2 + float(i % 3), 3 + float(i / 10) * 2.5f}; }
// Level speeds from -2 to 2 along x and -3 to 3 along z. The cycles of 5 and 7 repeat together
// only after 35 bodies.
Vector3 bodyVelocity(int i) { return {float(i % 5) - 2, 0, float(i % 7) - 3}; }

struct Ray {
    Vector3 origin, direction;  // direction of unit length
};

std::vector<Ray> rays() {
    // The fixed seed gives both levels the same rays. Some start near the edge and slant outwards
    // past the floor, so not every ray has to hit.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0.0f, float(kTiles)), tilt(-0.5f, 0.5f);
    std::vector<Ray> list(1024);
    for (Ray& ray : list)
        ray = {{across(random), 4, across(random)}, Vector3{tilt(random), -1, tilt(random)}.normalized()};
    return list;
}

// The level built from engine components. It offers the same step(), raycast() and awake() as
// BulletLevel, which is all the benchmark templates ask for.
class OurLevel {
public:
    OurLevel() {
        h_.runtime().clock().setFixedDeltaTime(kStep);
        auto bouncy = std::make_shared<PhysicsMaterial>();
        bouncy->bounciness = 1.0f;
        // With Maximum the body's 1 decides against any other material, so the static boxes need
        // none of their own. BulletLevel reaches the same value by another way in add().
        bouncy->bounceCombine = MaterialCombine::Maximum;
        for (const Box& box : staticBoxes()) {
            GameObject& o = h_.createObject("Static");
            o.transform().setPosition(box.position);
            // A collider without a RigidBody is what makes this box static.
            o.addComponent<BoxCollider>(box.size);
        }
        for (int i = 0; i < kBodies; ++i) {
            GameObject& o = h_.createObject("Body");
            o.transform().setPosition(bodyStart(i));
            o.addComponent<BoxCollider>(Vector3::one() * kBodySize).setMaterial(bouncy);
            RigidBody& body = o.addComponent<RigidBody>();
            body.setVelocity(bodyVelocity(i));
            // The scene owns the bodies; these pointers serve only to count the awake ones.
            bodies_.push_back(&body);
        }
        // Lets the level run for one second before timing. Under kGravity the highest bodies drop
        // their 3.7 units in about 0.87 seconds, so the measured steps have contacts to solve and
        // not just free fall.
        h_.runFor(1.0f, kStep);
    }

    // One physics step as the frame runs it (simulation, write-back, contact delivery); the rest of the frame
    // (behaviour updates) is not physics.
    void step() { h_.runtime().system<PhysicsSystem>().fixedStep(h_.runtime()); }
    bool raycast(const Ray& ray) {
        RaycastHit hit;
        return h_.scene().service<PhysicsWorld>().raycast(ray.origin, ray.direction, hit, kRayLength);
    }
    int awake() const {
        int count = 0;
        for (const RigidBody* body : bodies_) count += body->isSleeping() ? 0 : 1;
        return count;
    }

private:
    testing::Harness h_;
    std::vector<RigidBody*> bodies_;
};

// The same level built on Bullet directly, as the measure for OurLevel. A change to shapes,
// materials, damping or warm-up in one class has to be matched in the other, or the ratio loses
// its meaning.
class BulletLevel {
public:
    BulletLevel()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          tileShape_(btVector3(0.5f, 0.1f, 0.5f)),
          pillarShape_(btVector3(0.2f, 1.0f, 0.2f)),
          bodyShape_(btVector3(1, 1, 1) * (kBodySize / 2)) {
        // Bullet otherwise recomputes the bounds of every object in each step, including the 1,000
        // static boxes that do not move.
        world_.setForceUpdateAllAabbs(false);
        world_.setGravity(btVector3(0, kGravity, 0));
        // The height tells the two kinds apart: tiles are 0.2 high, pillars 2. Mass 0 makes a
        // Bullet body static.
        for (const Box& box : staticBoxes()) add(box.size.y < 1 ? tileShape_ : pillarShape_, 0, box.position, 0);
        btVector3 inertia;
        bodyShape_.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBodies; ++i) {
            btRigidBody& body = add(bodyShape_, 1, bodyStart(i), 1);
            // add() builds the body without a local inertia, so it is set here, and the next call
            // carries it over to the world-space tensor the solver uses.
            body.setMassProps(1, inertia);
            body.updateInertiaTensor();
            Vector3 v = bodyVelocity(i);
            body.setLinearVelocity({v.x, v.y, v.z});
            body.setDamping(0, 0.05f);
        }
        // The same second of warm-up that OurLevel runs.
        for (float t = 0; t < 1.0f; t += kStep) step();
    }

    // With 0 substeps Bullet takes the given time as one single step, with no remainder carried
    // into the next call.
    void step() { world_.stepSimulation(kStep, 0, kStep); }
    bool raycast(const Ray& ray) {
        btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        // Bullet wants end points, not a direction and a length. The product is the right length
        // only because the direction has unit length.
        Vector3 end = ray.origin + ray.direction * kRayLength;
        btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        world_.rayTest(from, to, closest);
        return closest.hasHit();
    }
    int awake() const {
        int count = 0;
        // Static bodies have an inverse mass of 0 and are left out, so the count covers the same
        // 100 bodies as in OurLevel.
        for (const auto& object : objects_) count += object->getInvMass() > 0 && object->isActive() ? 1 : 0;
        return count;
    }

private:
    // The returned reference stays valid while more bodies are added: the vector holds pointers,
    // so growing it does not move the bodies.
    btRigidBody& add(btCollisionShape& shape, float mass, Vector3 position, float restitution) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        info.m_startWorldTransform.setOrigin({position.x, position.y, position.z});
        info.m_friction = std::sqrt(kFriction);
        // Bullet multiplies the two restitutions at a contact, so the static boxes carry 1 as
        // well: 1 * 1 keeps the full bounce, where a 0 would cancel it.
        info.m_restitution = mass > 0 ? restitution : 1;
        objects_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(objects_.back().get());
        return *objects_.back();
    }

    // world_ keeps pointers to this and the next three members, so they have to be declared before
    // it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape tileShape_, pillarShape_, bodyShape_;
    std::vector<std::unique_ptr<btRigidBody>> objects_;
};

template <class Level>
void stepTime(benchmark::State& state) {
    // Construction includes the warm-up second and stays outside the timed loop.
    Level level;
    for (auto _ : state) level.step();
    // Sleeping bodies cost little to step, so the two times compare fairly only when this count is
    // similar for both levels.
    state.counters["awake_bodies"] = level.awake();
}
BENCHMARK_TEMPLATE(stepTime, OurLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(stepTime, BulletLevel)->Unit(benchmark::kMicrosecond);

template <class Level>
void rayCasts(benchmark::State& state) {
    Level level;
    const std::vector<Ray> list = rays();
    std::size_t next = 0;
    int hits = 0;
    // Goes round the 1,024 rays as often as needed. The level is not stepped in between, so a
    // given ray meets the same scene each time.
    for (auto _ : state) hits += level.raycast(list[next++ % list.size()]) ? 1 : 0;
    state.SetItemsProcessed(state.iterations());
    // Should come out nearly equal for both levels; a clear difference means they are not casting
    // into the same scene.
    state.counters["hit_share"] = double(hits) / double(state.iterations());
}
BENCHMARK_TEMPLATE(rayCasts, OurLevel);
BENCHMARK_TEMPLATE(rayCasts, BulletLevel);

}  // namespace
