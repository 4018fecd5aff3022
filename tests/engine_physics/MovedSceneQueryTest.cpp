// Queries after the scene changed under a world that had already seen it must answer as a world built afresh
// from the changed scene does: the world brings in only what changed, and must miss nothing.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/Harness.h"

namespace physicstest {
namespace {

using namespace engine;

constexpr float kTolerance = 2e-4f;
// Shape casts converge iteratively, and the stopped bodies' rotations pass through Euler angles.
constexpr float kSweepTolerance = 2e-3f;
constexpr int kPillarLayer = 3;

enum class Shape { None, Box, Sphere };
enum class Body { None, Dynamic, Kinematic };

// One object of a described scene; parents come before their children.
struct Item {
    std::string name;
    std::string parent;  // empty: a root
    Vector3 position;
    Vector3 euler;
    Vector3 scale = Vector3::one();
    Shape shape = Shape::None;
    Vector3 size = Vector3::one();  // a box's size; a sphere's radius is size.x
    bool trigger = false;
    Body body = Body::None;
    int layer = 0;
    bool active = true;
    bool colliderEnabled = true;
    bool alive = true;
};

using Description = std::vector<Item>;

template <class D>
auto& item(D& scene, const std::string& name) {
    return *std::find_if(scene.begin(), scene.end(), [&](const Item& i) { return i.name == name; });
}

Description baseScene() {
    return {
        {"Floor", "", {0, -0.5f, 0}, {}, {1, 1, 1}, Shape::Box, {20, 1, 20}},
        {"Crate", "", {2, 0.5f, 0}, {0, 20, 0}, {1, 1, 1}, Shape::Box, {1, 1, 1}},
        {"Rig", "", {-3, 0, 0}, {0, 30, 0}},
        {"RigArm", "Rig", {1, 1, 0}, {}, {1, 1, 1}, Shape::Box, {0.5f, 2, 0.5f}},
        {"Hinge", "RigArm", {0, 1, 0}, {0, 0, 45}, {1, 1, 1}, Shape::Box, {0.4f, 0.4f, 0.4f}},
        {"RigBall", "Rig", {0, 2, 1}, {}, {1, 1, 1}, Shape::Sphere, {0.5f, 0, 0}},
        {"Cart", "", {0, 0.5f, 4}, {}, {1, 1, 1}, Shape::Box, {2, 1, 1}, false, Body::Kinematic},
        {"CartSensor", "Cart", {0, 1, 0}, {}, {1, 1, 1}, Shape::Sphere, {1, 0, 0}, true},
        {"Ball", "", {4, 3, 4}, {}, {1, 1, 1}, Shape::Sphere, {0.5f, 0, 0}, false, Body::Dynamic},
        {"BallFin", "Ball", {0.6f, 0, 0}, {}, {1, 1, 1}, Shape::Box, {0.4f, 0.2f, 0.2f}},
        {"Pillar", "", {-4, 1, -4}, {}, {1, 1, 1}, Shape::Box, {0.5f, 2, 0.5f}, false, Body::None, kPillarLayer},
        {"Shelf", "", {1, 0, -3}, {0, -40, 0}},
    };
}

// A live scene built from a description, and changed to match a later one.
class LiveScene {
public:
    explicit LiveScene(const Description& scene) : scene_(scene) {
        for (const Item& i : scene) build(i);
    }

    PhysicsWorld& world() { return h_.scene().service<PhysicsWorld>(); }

    // Makes the live scene match `next` through the public calls, touching only what differs.
    void change(const Description& next) {
        for (std::size_t n = 0; n < next.size(); ++n) {
            const Item& was = scene_[n];
            const Item& now = next[n];
            GameObject& o = *objects_[now.name];
            if (!o.isAlive()) continue;
            if (!now.alive) {
                h_.runtime().destroy(&o);
                continue;
            }
            if (now.parent != was.parent) o.transform().setParent(parentOf(now), false);
            Transform& t = o.transform();
            if (now.parent != was.parent || now.position != was.position) t.setLocalPosition(now.position);
            if (now.parent != was.parent || now.euler != was.euler) t.setLocalRotation(Quaternion::euler(now.euler));
            if (now.parent != was.parent || now.scale != was.scale) t.setLocalScale(now.scale);
            if (now.layer != was.layer) o.setLayer(now.layer);
            if (now.active != was.active) o.setActive(now.active);
            if (now.colliderEnabled != was.colliderEnabled) o.getComponent<Collider>()->setEnabled(now.colliderEnabled);
        }
        scene_ = next;
    }

private:
    Transform* parentOf(const Item& i) { return i.parent.empty() ? nullptr : &objects_[i.parent]->transform(); }

    // Builds the parent first when a change put the child ahead of it in the list.
    void build(const Item& i) {
        if (objects_.contains(i.name) || !i.alive) return;
        if (!i.parent.empty()) {
            const Item& parent = item(scene_, i.parent);
            build(parent);
            if (!objects_.contains(i.parent)) return;  // it died with its parent
        }
        GameObject& o = h_.createObject(i.name, parentOf(i));
        objects_[i.name] = &o;
        o.transform().setLocalPosition(i.position);
        o.transform().setLocalRotation(Quaternion::euler(i.euler));
        o.transform().setLocalScale(i.scale);
        o.setLayer(i.layer);
        Collider* collider = nullptr;
        if (i.shape == Shape::Box) collider = &o.addComponent<BoxCollider>(i.size);
        if (i.shape == Shape::Sphere) collider = &o.addComponent<SphereCollider>(i.size.x);
        if (collider) {
            collider->setTrigger(i.trigger);
            collider->setEnabled(i.colliderEnabled);
        }
        if (i.body != Body::None) o.addComponent<RigidBody>().setKinematic(i.body == Body::Kinematic);
        if (!i.active) o.setActive(false);
    }

    engine::testing::Harness h_;
    Description scene_;
    std::map<std::string, GameObject*> objects_;
};

struct Ray {
    Vector3 origin, direction;
};

// Down onto the whole scene, across it at a few heights and along both diagonals.
std::vector<Ray> probeRays() {
    std::vector<Ray> rays;
    for (float x = -6; x <= 6; x += 0.5f)
        for (float z = -6; z <= 6; z += 0.5f) rays.push_back({{x, 10, z}, {0, -1, 0}});
    for (float y : {0.25f, 1.0f, 2.0f, 3.0f})
        for (float z = -6; z <= 6; z += 0.25f) rays.push_back({{-10, y, z}, {1, 0, 0}});
    for (float y : {0.5f, 1.5f, 3.0f}) {
        rays.push_back({{-8, y, -8}, {1, 0, 1}});
        rays.push_back({{8, y, -8}, {-1, 0, 1}});
    }
    return rays;
}

std::string nameOf(const Collider* collider) { return collider ? collider->gameObject().name() : "(none)"; }

std::vector<std::string> namesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(nameOf(c));
    std::sort(names.begin(), names.end());
    return names;
}

void expectSameHit(bool hitA, const RaycastHit& a, bool hitB, const RaycastHit& b, const std::string& what,
                   float tolerance = kTolerance) {
    ASSERT_EQ(hitA, hitB) << what << ": " << nameOf(a.collider.get()) << " / " << nameOf(b.collider.get());
    if (!hitA) return;
    EXPECT_EQ(nameOf(a.collider.get()), nameOf(b.collider.get())) << what;
    EXPECT_NEAR(a.distance, b.distance, tolerance) << what;
    EXPECT_NEAR(Vector3::distance(a.normal, b.normal), 0.0f, tolerance) << what;
}

// Every query kind, on every layer choice and trigger rule that tells the colliders apart.
void expectSameAnswers(PhysicsWorld& moved, PhysicsWorld& fresh) {
    const std::vector<Ray> rays = probeRays();
    for (std::size_t r = 0; r < rays.size(); ++r) {
        const Ray& ray = rays[r];
        for (std::uint32_t mask : {PhysicsSettings::kDefaultRaycastLayers, 1u << kPillarLayer})
            for (TriggerHits triggers : {TriggerHits::Ignore, TriggerHits::Include}) {
                std::string what = "ray " + std::to_string(r) + " mask " + std::to_string(mask);
                RaycastHit a, b;
                bool hitA = moved.raycast(ray.origin, ray.direction, a, 30.0f, mask, triggers);
                bool hitB = fresh.raycast(ray.origin, ray.direction, b, 30.0f, mask, triggers);
                expectSameHit(hitA, a, hitB, b, what);
                RaycastHit sa, sb;
                hitA = moved.sphereCast(ray.origin, 0.3f, ray.direction, sa, 30.0f, mask, triggers);
                hitB = fresh.sphereCast(ray.origin, 0.3f, ray.direction, sb, 30.0f, mask, triggers);
                expectSameHit(hitA, sa, hitB, sb, "sphere " + what, kSweepTolerance);
            }
    }
    for (float x = -5; x <= 5; x += 1.25f)
        for (float z = -5; z <= 5; z += 1.25f)
            for (float y : {0.5f, 2.0f}) {
                Vector3 c{x, y, z};
                EXPECT_EQ(namesOf(moved.overlapSphere(c, 1.0f, PhysicsSettings::kAllLayers, TriggerHits::Include)),
                          namesOf(fresh.overlapSphere(c, 1.0f, PhysicsSettings::kAllLayers, TriggerHits::Include)))
                    << "sphere at " << x << ", " << y << ", " << z;
                EXPECT_EQ(namesOf(moved.overlapBox(c, {1, 0.5f, 1}, Quaternion::euler(0, 30, 0))),
                          namesOf(fresh.overlapBox(c, {1, 0.5f, 1}, Quaternion::euler(0, 30, 0))))
                    << "box at " << x << ", " << y << ", " << z;
            }
}

struct Change {
    const char* name;
    std::function<void(Description&)> before;  // how the scene the world first sees differs from the base
    std::function<void(Description&)> after;   // the change made once the world has seen it
};

TEST(MovedSceneQueries, AnswerAsAFreshWorldOfTheChangedScene) {
    auto none = [](Description&) {};
    const Change changes[] = {
        {"a root collider moves and turns", none,
         [](Description& s) {
             item(s, "Crate").position = {2.5f, 0.5f, -1};
             item(s, "Crate").euler = {0, 70, 0};
         }},
        {"a parent moves", none,
         [](Description& s) {
             item(s, "Rig").position = {-2, 0.5f, 1};
         }},
        {"a parent turns", none,
         [](Description& s) {
             item(s, "Rig").euler = {0, 75, 10};
         }},
        {"a parent grows", none,
         [](Description& s) {
             item(s, "Rig").scale = {1.5f, 1.5f, 1.5f};
         }},
        {"a grandchild moves", none,
         [](Description& s) {
             item(s, "Hinge").position = {0.5f, 0.5f, 0};
         }},
        {"a collider is re-parented", none,
         [](Description& s) {
             item(s, "Crate").parent = "Shelf";
             item(s, "Crate").position = {0, 0.5f, 1};
         }},
        {"a child becomes a root", none,
         [](Description& s) {
             item(s, "RigBall").parent = "";
             item(s, "RigBall").position = {3, 1, -2};
         }},
        {"a collider is disabled", none, [](Description& s) { item(s, "Crate").colliderEnabled = false; }},
        {"a collider is enabled", [](Description& s) { item(s, "Crate").colliderEnabled = false; },
         [](Description& s) { item(s, "Crate").colliderEnabled = true; }},
        {"a parent is deactivated", none, [](Description& s) { item(s, "Rig").active = false; }},
        {"a parent is activated, moved while inactive", [](Description& s) { item(s, "Rig").active = false; },
         [](Description& s) {
             item(s, "Rig").active = true;
             item(s, "Rig").position = {-1, 0, 2};
         }},
        {"a collider changes layer", none, [](Description& s) { item(s, "Pillar").layer = 0; }},
        {"a collider joins the pillar layer", none, [](Description& s) { item(s, "Crate").layer = kPillarLayer; }},
        {"a parent is destroyed", none, [](Description& s) { item(s, "Rig").alive = false; }},
        {"a kinematic body carries its trigger", none,
         [](Description& s) {
             item(s, "Cart").position = {-1, 1, 3};
         }},
        {"a dynamic body is put elsewhere", none,
         [](Description& s) {
             item(s, "Ball").position = {-4, 2, 3};
             item(s, "Ball").euler = {0, 0, 90};
         }},
        {"a part of a dynamic body moves", none,
         [](Description& s) {
             item(s, "BallFin").position = {0, 0.6f, 0};
         }},
        {"a collider moves onto a dynamic body", none,
         [](Description& s) {
             item(s, "Hinge").parent = "Ball";
             item(s, "Hinge").position = {-0.6f, 0, 0};
         }},
        {"many things at once", none,
         [](Description& s) {
             item(s, "Rig").euler = {0, -20, 0};
             item(s, "Cart").position = {3, 0.5f, 3};
             item(s, "Crate").alive = false;
             item(s, "Pillar").colliderEnabled = false;
             item(s, "BallFin").scale = {2, 2, 2};
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Description first = baseScene();
        change.before(first);
        Description next = first;
        change.after(next);

        LiveScene moved(first);
        RaycastHit seen;
        moved.world().raycast({0, 10, 0}, {0, -1, 0}, seen);  // the world takes in the first scene
        moved.change(next);
        LiveScene fresh(next);
        expectSameAnswers(moved.world(), fresh.world());
    }
}

// After steps, the bodies are where their transforms say, for queries right after the step as for a world
// that was built with them standing there.
TEST(MovedSceneQueries, AfterStepsAnswerAsAWorldOfTheBodiesWhereTheyStopped) {
    // With sensors the bodies carry colliders of their own that the world must move after each step too.
    for (bool sensors : {false, true}) {
        SCOPED_TRACE(sensors ? "with sensors" : "bodies alone");
        Description falling = {{"Floor", "", {0, -0.5f, 0}, {}, {1, 1, 1}, Shape::Box, {20, 1, 20}}};
        for (int i = 0; i < 6; ++i) {
            std::string name = "Drop" + std::to_string(i);
            falling.push_back({name,
                               "",
                               {-5 + 2.0f * float(i), 2.0f + float(i), 0.5f * float(i % 3)},
                               {0, 15.0f * float(i), 0},
                               {1, 1, 1},
                               Shape::Box,
                               {0.8f, 0.8f, 0.8f},
                               false,
                               Body::Dynamic});
            if (sensors && i % 2 == 0)
                falling.push_back(
                    {name + "Sensor", name, {0, 0.8f, 0}, {}, {1, 1, 1}, Shape::Sphere, {0.3f, 0, 0}, true});
        }
        LiveScene moved(falling);
        Runtime& runtime = moved.world().scene().runtime();
        runtime.clock().setFixedDeltaTime(0.02f);
        // Mid-fall the boxes move several times their margin per step; later they have landed.
        for (int steps : {25, 60}) {
            SCOPED_TRACE(steps);
            for (int s = 0; s < steps; ++s) runtime.step(0.02f);
            Description stopped;
            for (const Item& i : falling) {
                GameObject* o = moved.world().scene().find(i.name);
                ASSERT_NE(o, nullptr);
                Item now = i;
                now.parent = "";
                now.body = Body::None;
                now.position = o->transform().position();
                now.euler = o->transform().rotation().eulerAngles();
                stopped.push_back(now);
            }
            LiveScene fresh(stopped);
            expectSameAnswers(moved.world(), fresh.world());
        }
    }
}

}  // namespace
}  // namespace physicstest
