/*
 * Checks that a ray normalizes its direction in the constructor and in SetDirection, so GetPoint
 * measures real distance, and that its text shows the normalized direction.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "netclient/math/Ray.h"

namespace netclient {
namespace {

using V = OrvaneVector3;

TEST(Ray, DirectionIsKeptAtUnitLength) {
    Ray ray(V(1, 2, 3), V(0, 0, 2));
    EXPECT_TRUE(ray.Direction().Equals(V(0, 0, 1)));
    EXPECT_TRUE(ray.Origin.Equals(V(1, 2, 3)));
    EXPECT_TRUE(ray.GetPoint(3).Equals(V(1, 2, 6)));
    ray.SetDirection(V(-4, 0, 3));
    EXPECT_TRUE(ray.Direction().Equals(V(-0.8f, 0, 0.6f)));
    ray.Origin = V(9, 9, 9);
    EXPECT_TRUE(ray.Origin.Equals(V(9, 9, 9)));
    // A zero direction is accepted without an exception and becomes NaN.
    EXPECT_TRUE(std::isnan(Ray(V::Zero, V::Zero).Direction().X));
}

TEST(Ray, Text) {
    Ray ray(V(1, 2, 3), V(0, 0, 5));
    EXPECT_EQ(ray.ToString(), "Origin: (1.0, 2.0, 3.0), Dir: (0.0, 0.0, 1.0)");
    EXPECT_EQ(ray.ToString("%.0f"), "Origin: (1, 2, 3), Dir: (0, 0, 1)");
}

}  // namespace
}  // namespace netclient
