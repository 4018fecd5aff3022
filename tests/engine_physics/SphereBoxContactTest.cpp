// Sphere overlaps with boxes are decided exactly: faces, edges and corners, inside, thin walls, turned and scaled
// boxes, down to a thousandth of a unit either side of touching.

#include <vector>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

class SphereBoxContact : public PhysicsFixture {};

// The outcome depends only on the distance from the sphere's centre to the nearest point of the
// box. For the box of size 2 that is 0.5 before a face, 0.7071 at an edge and 0.8660 at a corner.
// Turned by 45 degrees, its corner reaches x 1.4142, which leaves 0.4858 to 1.9. The thin wall
// ends at z 2.01, so the gaps are 0.095 and 0.101. Scaled by 4, the unit box reaches x 2.
TEST_F(SphereBoxContact, ASphereOverlapsABoxExactlyWhenItReachesItsNearestPoint) {
    struct Case {
        const char* what;
        Vector3 boxAt, boxSize, boxEuler, boxScale;
        Vector3 centre;
        float radius;
        bool touches;
    };
    const Vector3 one = Vector3::one();
    const Case cases[] = {
        {"before a face", {}, {2, 2, 2}, {}, one, {1.5f, 0, 0}, 0.501f, true},
        {"short of a face", {}, {2, 2, 2}, {}, one, {1.5f, 0, 0}, 0.499f, false},
        {"at an edge", {}, {2, 2, 2}, {}, one, {1.5f, 1.5f, 0}, 0.708f, true},
        {"short of an edge", {}, {2, 2, 2}, {}, one, {1.5f, 1.5f, 0}, 0.706f, false},
        {"at a corner", {}, {2, 2, 2}, {}, one, {1.5f, 1.5f, 1.5f}, 0.867f, true},
        {"short of a corner", {}, {2, 2, 2}, {}, one, {1.5f, 1.5f, 1.5f}, 0.865f, false},
        {"inside, small", {}, {2, 2, 2}, {}, one, {0.2f, -0.3f, 0.1f}, 0.01f, true},
        {"over a thin wall", {0, 0, 2}, {4, 4, 0.02f}, {}, one, {1, 1, 2.105f}, 0.1f, true},
        {"off a thin wall", {0, 0, 2}, {4, 4, 0.02f}, {}, one, {1, 1, 2.111f}, 0.1f, false},
        {"past a turned corner", {}, {2, 2, 2}, {0, 45, 0}, one, {1.9f, 0, 0}, 0.487f, true},
        {"short of a turned corner", {}, {2, 2, 2}, {0, 45, 0}, one, {1.9f, 0, 0}, 0.485f, false},
        {"at a scaled face", {}, {1, 1, 1}, {}, {4, 1, 1}, {2.5f, 0, 0}, 0.501f, true},
        {"short of a scaled face", {}, {1, 1, 1}, {}, {4, 1, 1}, {2.5f, 0, 0}, 0.499f, false},
    };
    for (const Case& c : cases) {
        GameObject& o = object(c.what, c.boxAt);
        o.transform().setRotation(Quaternion::euler(c.boxEuler));
        o.transform().setLocalScale(c.boxScale);
        auto& collider = o.addComponent<BoxCollider>(c.boxSize);
        const std::vector<Collider*> found = world().overlapSphere(c.centre, c.radius);
        // The list must hold exactly this case's collider, so a box left over from an earlier case
        // would spoil the comparison.
        EXPECT_EQ(found == std::vector<Collider*>{&collider}, c.touches) << c.what;
        engine::destroy(&o);
        // Finishes the frame after the destroy, so the next case starts with the old box gone.
        h.step(kStep);
    }
}

}  // namespace
}  // namespace physicstest
