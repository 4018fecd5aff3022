/*
 * Checks rays and the planes they are cast against. A plane keeps a unit normal and an offset,
 * with normal · point + distance = 0 on its surface, and the tests rely on that sign throughout.
 * Rays normalise their direction, so hit distances are in world units.
 */
#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace engine {
namespace {

using testing::near;

TEST(Ray, NormalisesItsDirection) {
    Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.getPoint(2.0f), Vector3(1, 2, 5));
    EXPECT_EQ(Ray().direction, Vector3::forward());
}

TEST(Plane, ConstructionNormalisesAndPassesThroughThePoints) {
    // The normal shrinks to (0, 1, 0) and the point lies at height 2, so the offset is -2.
    Plane floor(Vector3(0, 4, 0), Vector3(7, 2, -3));
    EXPECT_EQ(floor.normal, Vector3::up());
    EXPECT_EQ(floor.distance, -2.0f);

    // Here the offset is taken as given and is not rescaled with the normal.
    Plane shifted(Vector3(0, 0, 2), 3.0f);
    EXPECT_EQ(shifted.normal, Vector3::forward());
    EXPECT_EQ(shifted.distance, 3.0f);

    // cross(b - a, c - a): forward x right is up.
    Plane three({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_TRUE(near(three.normal, Vector3::up()));
    EXPECT_FLOAT_EQ(three.distance, -1.0f);
}

TEST(Plane, DistanceSideAndClosestPoint) {
    Plane floor(Vector3::up(), Vector3(0, 2, 0));
    EXPECT_EQ(floor.getDistanceToPoint({5, 7, 1}), 5.0f);
    EXPECT_EQ(floor.getDistanceToPoint({5, -1, 1}), -3.0f);
    EXPECT_TRUE(floor.getSide({0, 3, 0}));
    // A point on the plane itself does not count as being on the positive side.
    EXPECT_FALSE(floor.getSide({0, 2, 0}));
    EXPECT_FALSE(floor.getSide({0, 1, 0}));
    EXPECT_EQ(floor.closestPointOnPlane({5, 7, 1}), Vector3(5, 2, 1));
    Plane ceiling = floor.flipped();
    EXPECT_EQ(ceiling.normal, Vector3::down());
    EXPECT_EQ(ceiling.getDistanceToPoint({5, 7, 1}), -5.0f);
}

TEST(Plane, RaycastReportsHitsAheadOnly) {
    Plane floor(Vector3::up(), Vector3(0, 2, 0));
    float enter = -99.0f;
    EXPECT_TRUE(floor.raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    EXPECT_TRUE(floor.raycast(Ray({0, 0, 0}, {0, 1, 1}), enter));
    // The ray must climb 2 at 45 degrees, which takes 2 * sqrt(2), and it hits from below as well.
    EXPECT_FLOAT_EQ(enter, 2.8284271f);
    EXPECT_FALSE(floor.raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    // A miss still writes enter: a negative distance when the plane lies behind, 0 when the ray
    // runs parallel.
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(floor.raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
