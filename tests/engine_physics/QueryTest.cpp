/*
 * Places a few colliders at known positions, asks the physics world for rays, overlaps and sphere
 * casts, and compares the answers with distances worked out by hand. The colliders come from the
 * fixture's helpers, and the queries go to the harness scene's PhysicsWorld or, in one test,
 * through the static Physics functions. Nearly all tests query without stepping the scene, so they
 * also demand that a query sees colliders as they are at that moment. The one test that steps does
 * so to run its queries in the middle of a frame, from a behaviour's update.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {
namespace {

constexpr float kTolerance = 1e-4f;

// Compares each component on its own, so a failure tells which axis is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Runs `fn` from a behaviour's update, in the middle of a frame.
class DuringUpdate : public Behaviour {
public:
    explicit DuringUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update() override {
        // The exchange empties fn_ before the call, so the function runs once however many frames
        // follow. The moved-out function lives until the call returns.
        if (fn_) std::exchange(fn_, nullptr)();
    }

private:
    std::function<void()> fn_;
};

using Queries = PhysicsFixture;

// The far box is created first, so returning the first collider found instead of the nearest would
// fail here.
TEST_F(Queries, RayHitsTheNearestBoxWithPointNormalDistanceAndCollider) {
    box("Far", {0, 0, 10});
    BoxCollider& nearBox = box("Near", {0, 0, 5});
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units: 5 - 0.5 = 4.5,
    // not the 2.25 direction lengths that lead there.
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider.get(), &nearBox);
    EXPECT_EQ(hit.gameObject(), &nearBox.gameObject());
    // A collider with no body above it leaves the hit's rigidbody empty.
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
}

TEST_F(Queries, RayReportsAxisTrueNormalsOnEveryFaceOfARotatedBox) {
    BoxCollider& target = box("Turned", {0, 0, 0}, {2, 2, 2});
    // A quarter turn maps the cube onto itself, so every face stays 1 from the centre and each ray
    // still travels 5 - 1 = 4. The local axes have turned, though: a ray along X meets a face
    // whose local normal lies along Z, so a normal not rotated back to world space would be wrong.
    target.transform().setRotation(Quaternion::euler(0, 90, 0));
    struct Case {
        Vector3 origin, direction, normal;
    } cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, {-1, 0, 0}},      {{5, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
        {{0, 5, 0}, {0, -1, 0}, {0, 1, 0}},       {{0, 0, -5}, {0, 0, 1}, {0, 0, -1}},
        {{0.5f, 0.5f, 5}, {0, 0, -1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(world().raycast(c.origin, c.direction, hit));
        expectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
    }
}

TEST_F(Queries, RaysAgainstSpheresCapsulesAndMeshes) {
    object("Ball", {0, 0, 10}).addComponent<SphereCollider>(1.0f);
    // The height of 3 includes both caps, so the pill's top is at y 1.5 and the ray from y 5
    // travels 3.5. From the side the radius counts: 10 - 0.5 = 9.5.
    auto& pill = object("Pill", {10, 0, 0}).addComponent<CapsuleCollider>(0.5f, 3.0f);
    (void)pill;
    auto& quad = object("Quad", {0, 10, 0}).addComponent<MeshCollider>();
    // Two triangles share the diagonal from vertex 0 to vertex 2. Both quad rays come in at x = z
    // = 0.5, exactly on that diagonal, so a hit on a shared edge must not slip between the
    // triangles.
    ASSERT_TRUE(quad.setMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3}));
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float distance;
        Vector3 normal;
    } cases[] = {
        {"Ball", {0, 0, 0}, {0, 0, 1}, 9.0f, {0, 0, -1}},
        {"Pill", {0, 0, 0}, {1, 0, 0}, 9.5f, {-1, 0, 0}},         // the cylinder's side
        {"Pill", {10, 5, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}},        // the top cap
        {"Quad", {0.5f, 0, 0.5f}, {0, 1, 0}, 10.0f, {0, -1, 0}},  // from below: the normal faces the ray
        {"Quad", {0.5f, 20, 0.5f}, {0, -1, 0}, 10.0f, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(world().raycast(c.origin, c.direction, hit));
        EXPECT_EQ(hit.gameObject()->name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        expectNear(hit.normal, c.normal);
    }
}

// The ray begins inside Around, which is therefore skipped, and the face of Ahead at z 10 - 0.5 =
// 9.5 decides the rest: a length of 9.4 falls short and 9.5 just reaches, so the end of the ray
// counts. A zero direction gives no hit.
TEST_F(Queries, RayIgnoresWhatItStartsInsideAndWhatLiesBeyondItsLength) {
    box("Around", {0, 0, 0}, {4, 4, 4});
    BoxCollider& ahead = box("Ahead", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &ahead);
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, hit, 9.4f));
    EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit, 9.5f));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 0}, hit));
}

// All three boxes fill the same space and differ only in layer and trigger flag, so the hit count
// shows which filters applied.
TEST_F(Queries, LayerMasksAndTriggerRules) {
    PhysicsSettings& settings = Physics::settings();
    box("Plain", {0, 0, 5}, Vector3::one(), 3);
    box("Carried", {0, 0, 5}, Vector3::one(), PhysicsSettings::kIgnoreRaycastLayer);
    box("Volume", {0, 0, 5}).setTrigger(true);
    struct Case {
        std::uint32_t mask;
        TriggerHits triggers;
        bool globalTriggers;
        int hits;
    } cases[] = {
        {PhysicsSettings::kDefaultRaycastLayers, TriggerHits::Default, true, 2},  // not layer 2
        {PhysicsSettings::kAllLayers, TriggerHits::Default, true, 3},
        {PhysicsSettings::kAllLayers, TriggerHits::Ignore, true, 2},
        {PhysicsSettings::kAllLayers, TriggerHits::Default, false, 2},
        {PhysicsSettings::kAllLayers, TriggerHits::Include, false, 3},
        {PhysicsSettings::layerBit(3), TriggerHits::Default, true, 1},
        {0, TriggerHits::Include, true, 0},
    };
    for (const Case& c : cases) {
        // Only TriggerHits::Default reads this setting. Ignore gives 2 hits although the setting
        // is on, and Include gives 3 although it is off.
        settings.setQueriesHitTriggers(c.globalTriggers);
        EXPECT_EQ(world().raycastAll({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers).size(),
                  static_cast<std::size_t>(c.hits));
        // An overlap must filter by layer and trigger just as the ray does, so both are held to
        // the same count.
        EXPECT_EQ(world().overlapSphere({0, 0, 5}, 0.1f, c.mask, c.triggers).size(), static_cast<std::size_t>(c.hits));
    }
}

TEST_F(Queries, SeeCollidersCreatedMovedDisabledAndDestroyedEarlierInTheSameFrame) {
    BoxCollider& disabled = box("Disabled", {0, 0, 3});
    BoxCollider& destroyed = box("Destroyed", {0, 0, 4});
    BoxCollider& moved = box("Moved", {50, 0, 0});
    // Runs a full frame first, so the colliders already exist in the world before the driver
    // changes them mid-frame.
    h.step(kStep);
    std::vector<std::string> seen;
    auto firstHit = [&] {
        RaycastHit hit;
        seen.push_back(world().raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.gameObject()->name() : "none");
    };
    // No step runs between the changes, so each query has to pick up the one before it. The front
    // faces are at 2.5 for Disabled and 3.5 for Destroyed; with both gone the ray finds nothing
    // until Moved arrives at 5.5, and Created then takes over at 4.5.
    h.createObject("Driver").addComponent<DuringUpdate>([&] {
        firstHit();
        disabled.setEnabled(false);
        firstHit();
        engine::destroy(&destroyed.gameObject());
        firstHit();
        moved.transform().setPosition({0, 0, 6});
        firstHit();
        box("Created", {0, 0, 5});
        firstHit();
        // Moved spans z 5.5..6.5, outside this small box around z 5, so only Created is counted.
        EXPECT_EQ(world().overlapBox({0, 0, 5}, {0.1f, 0.1f, 0.1f}).size(), 1u);
    });
    h.step(kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"Disabled", "Destroyed", "none", "Moved", "Created"}));
}

// The order of the results is that of creation, not of distance: 8.5, 2.5, 5.5. A caller that
// wants the nearest first has to sort them.
TEST_F(Queries, RaycastAllReturnsEachColliderOnceInCreationOrder) {
    BoxCollider& third = box("Third", {0, 0, 9});
    BoxCollider& first = box("First", {0, 0, 3});
    box("Aside", {5, 0, 6});
    auto& zigzag = object("Zigzag", {0, 0, 6}).addComponent<MeshCollider>();
    // Three parallel quads across the ray: one hit for the mesh, the nearest.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (float z : {0.5f, 0.0f, -0.5f}) {
        // Index of the quad's first vertex, read before its four vertices are added: 0, 4, 8. The
        // second quad gets the triangles 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ASSERT_TRUE(zigzag.setMesh(vertices, indices));
    std::vector<RaycastHit> hits = world().raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.get(), &third);
    EXPECT_EQ(hits[1].collider.get(), &first);
    EXPECT_EQ(hits[2].collider.get(), &zigzag);
    EXPECT_NEAR(hits[0].distance, 8.5f, kTolerance);
    EXPECT_NEAR(hits[1].distance, 2.5f, kTolerance);
    // The nearest quad is the last one added, at 6 - 0.5 = 5.5, so taking the first triangle that
    // is hit would report 6.5.
    EXPECT_NEAR(hits[2].distance, 5.5f, kTolerance);
}

TEST_F(Queries, OverlapSphereAndOrientedBoxFindWhatTheyTouch) {
    BoxCollider& a = box("A", {0, 0, 0});
    BoxCollider& b = box("B", {3, 0, 0});
    box("Far", {10, 0, 0});
    // A ends at x 0.5 and B starts at 2.5, so both are 1.0 from the sphere's centre: 1.1 touches
    // both and 0.9 neither.
    EXPECT_EQ(world().overlapSphere({1.5f, 0, 0}, 1.1f), (std::vector<Collider*>{&a, &b}));
    EXPECT_EQ(world().overlapSphere({1.5f, 0, 0}, 0.9f), std::vector<Collider*>{});
    // A sphere wholly inside a box counts as touching it, even though it reaches no face.
    EXPECT_EQ(world().overlapSphere({0, 0, 0}, 0.01f), std::vector<Collider*>{&a});
    // A long thin box reaches B only when turned along X.
    Vector3 half{0.1f, 0.1f, 2.0f};
    // Unturned, the box covers only x 1.4..1.6, in the gap between A and B. Turned by 90 degrees
    // its half length of 2 covers x -0.5..3.5.
    EXPECT_EQ(world().overlapBox({1.5f, 0, 0}, half), std::vector<Collider*>{});
    EXPECT_EQ(world().overlapBox({1.5f, 0, 0}, half, Quaternion::euler(0, 90, 0)), (std::vector<Collider*>{&a, &b}));
    // A flat footprint (zero depth) still overlaps.
    EXPECT_EQ(world().overlapBox({0, 0, 0.2f}, {0.3f, 0.3f, 0.0f}), std::vector<Collider*>{&a});
}

TEST_F(Queries, SphereCastStopsAtContactAndPassesWhatItStartsIn) {
    box("Start", {0, 0, 0});
    BoxCollider& wall = box("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &wall);
    // The distance is how far the sphere's centre travels: the wall's face at 9.5 less the radius
    // of 0.5. The point lies on the face itself.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    expectNear(hit.normal, {0, 0, -1}, 1e-3f);
    expectNear(hit.point, {0, 0, 9.5f}, 1e-2f);
    EXPECT_FALSE(world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 8.9f));
    // A radius of zero gives no hit; the cast does not turn into a ray.
    EXPECT_FALSE(world().sphereCast({0, 0, 0}, 0.0f, {0, 0, 1}, hit));
}

TEST_F(Queries, ClosestPointOnBounds) {
    BoxCollider& b = box("B", {0, 0, 0}, {2, 2, 2});
    // Each coordinate is clamped to the box on its own: 5 becomes 1, 0.5 stays, -3 becomes -1. A
    // point inside therefore comes back unchanged.
    EXPECT_EQ(b.closestPointOnBounds({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.closestPointOnBounds({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    b.transform().setPosition({10, 0, 0});
    EXPECT_EQ(b.closestPointOnBounds({0, 0, 0}), Vector3(9, 0, 0));
    b.setEnabled(false);
    // With the collider disabled its bounds no longer pull the point: the origin gives the origin,
    // where the enabled box gave x 9.
    EXPECT_EQ(b.closestPointOnBounds({0, 0, 0}), Vector3(0, 0, 0));
}

TEST_F(Queries, CollidersScaleWithTheirParents) {
    GameObject& parent = object("Parent", {0, 0, 10});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = object("Child", {0, 0, 10}, &parent.transform());
    // Replaces the world position given to object(), so the child sits one parent unit ahead,
    // which is 2 in the world at scale 2.
    child.transform().setLocalPosition({0, 0, 1});
    child.addComponent<BoxCollider>(Vector3::one(), Vector3{0, 0, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Child at z = 10 + 2, its centre 0.5 * 2 further, half size 0.5 * 2.
    EXPECT_NEAR(hit.distance, 12.0f, kTolerance);
    // The scale changes after a query has already seen the collider, and no step follows. The face
    // must move to 10 + 1 + 0.5 - 0.5 = 11.
    parent.transform().setLocalScale({1, 1, 1});
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 11.0f, kTolerance);
}

TEST_F(Queries, MeshColliderRefusesBrokenTrianglesAndKeepsItsMesh) {
    auto& mesh = object("Mesh", {0, 0, 5}).addComponent<MeshCollider>();
    ASSERT_TRUE(mesh.setMesh({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2}));
    // Two indices make no whole triangle, and below, index 2 points past two vertices. Both calls
    // return false and log an error, and the first mesh stays in use, as the index count and the
    // ray confirm.
    EXPECT_FALSE(mesh.setMesh({{0, 0, 0}}, {0, 0}));
    EXPECT_TRUE(h.logged(LogKind::Error, "not a multiple of 3"));
    EXPECT_FALSE(mesh.setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    EXPECT_TRUE(h.logged(LogKind::Error, "outside the 2 vertices"));
    EXPECT_EQ(mesh.indices().size(), 3u);
    RaycastHit hit;
    EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    // An empty mesh is valid input, unlike a broken one: it is accepted, replaces the old
    // triangles and leaves nothing to hit.
    ASSERT_TRUE(mesh.setMesh({}, {}));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
}

// The static functions take no scene, so they must reach the same world in which the fixture put
// the box.
TEST_F(Queries, StaticFacadeAsksTheActiveScene) {
    BoxCollider& target = box("Target", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &target);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 5}, 0.1f), std::vector<Collider*>{&target});
}

TEST_F(Queries, StoredHitReadsEmptyOnceItsColliderIsDestroyed) {
    BoxCollider& target = box("Target", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    engine::destroy(&target.gameObject());
    // The hit does not keep its collider alive. Once the object is destroyed, with no step in
    // between, the reference reads as empty, so code that stores a hit has to test it before use.
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.gameObject(), nullptr);
}

}  // namespace
}  // namespace physicstest
