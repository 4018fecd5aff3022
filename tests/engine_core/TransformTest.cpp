/*
 * Builds small object hierarchies in a Harness and checks how the poses of parents and children
 * combine. The pose tests set values in one space and read them in another, so they depend on
 * position, rotation and scale being applied in the right order. Vectors are compared through
 * expectNear, because rotations leave rounding errors. The hierarchy test compares object
 * addresses, sibling positions and paths instead.
 */
#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;

// Compares each component within 0.0001. Angles are compared as plain numbers too, so 0 and 360
// degrees would count as different.
void expectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Harness h;
    GameObject& a = h.createObject("a");
    a.transform().setPosition({10, 0, 0});
    a.transform().setRotation(Quaternion::euler(0, 90, 0));
    a.transform().setLocalScale({2, 2, 2});
    GameObject& b = h.createObject("b");
    b.transform().setPosition({1, 2, 3});
    b.transform().setRotation(Quaternion::euler(0, 45, 0));

    // The local values must change to keep the world pose: the rotation becomes 45 - 90 = -45
    // degrees about Y and the scale 1 / 2 = 0.5.
    ASSERT_TRUE(b.transform().setParent(&a.transform(), true));
    expectNear(b.transform().position(), {1, 2, 3}, "world position kept");
    expectNear(b.transform().eulerAngles(), {0, 45, 0}, "world rotation kept");
    expectNear(b.transform().lossyScale(), {1, 1, 1}, "world scale kept");
    // World (1,2,3) relative to a: offset (-9,2,3), unrotated by -90 about Y, halved.
    expectNear(b.transform().localPosition(), {-1.5f, 1, -4.5f}, "local position");

    GameObject& c = h.createObject("c");
    c.transform().setLocalPosition({1, 0, 0});
    c.transform().setParent(&a.transform(), false);
    expectNear(c.transform().localPosition(), {1, 0, 0}, "local kept");
    // a's +X, scaled by 2 and turned 90 about Y, points along world -Z.
    expectNear(c.transform().position(), {10, 0, -2}, "world follows the new parent");
}

TEST(Transform, PointsAndDirectionsRoundTripThroughNestedParents) {
    Harness h;
    GameObject& a = h.createObject("a");
    a.transform().setPosition({3, -1, 2});
    a.transform().setRotation(Quaternion::euler(30, 60, 10));
    a.transform().setLocalScale({1, 2, 3});
    GameObject& b = h.createObject("b", &a.transform());
    b.transform().setLocalPosition({0.5f, 1, -2});
    b.transform().setLocalRotation(Quaternion::euler(-20, 0, 45));
    Vector3 p{4, 5, 6};
    // The child is rotated under an unevenly scaled parent, so the inverse has to undo each level
    // in exactly the reverse order; swapped steps would not lead back to p.
    expectNear(b.transform().inverseTransformPoint(b.transform().transformPoint(p)), p, "point");
    expectNear(b.transform().inverseTransformDirection(b.transform().transformDirection(p)), p, "direction");
    expectNear(b.transform().transformDirection(Vector3::forward()), b.transform().forward(), "forward");
}

TEST(Transform, RefusesCyclesAndKeepsChildOrder) {
    Harness h;
    GameObject& root = h.createObject("root");
    GameObject& x = h.createObject("x", &root.transform());
    GameObject& y = h.createObject("y", &root.transform());
    GameObject& z = h.createObject("z", &x.transform());
    // z is below x, which is below root, so this parent would make root its own ancestor. The call
    // returns false, and the path root/x/z still resolves at the end.
    EXPECT_FALSE(root.transform().setParent(&z.transform()));
    EXPECT_FALSE(root.transform().setParent(&root.transform()));
    y.transform().setAsFirstSibling();
    EXPECT_EQ(root.transform().getChild(0), &y.transform());
    // Moving y to the front pushes x from place 0 to 1.
    EXPECT_EQ(x.transform().siblingIndex(), 1u);
    EXPECT_EQ(root.transform().find("x/z"), &z.transform());
    EXPECT_EQ(root.transform().find("x/missing"), nullptr);
    EXPECT_EQ(h.find("root/x/z"), &z);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    Harness h;
    GameObject& a = h.createObject("a");
    a.transform().setPosition({1, 1, 1});
    a.transform().lookAt(Vector3{1, 1, 5});
    expectNear(a.transform().forward(), {0, 0, 1}, "forward");
    // The offset from (1,1,1) is (-4,0,0), which has the direction -X.
    a.transform().lookAt(Vector3{-3, 1, 1});
    expectNear(a.transform().forward(), {-1, 0, 0}, "forward");
    expectNear(a.transform().up(), {0, 1, 0}, "up");
}

}  // namespace
