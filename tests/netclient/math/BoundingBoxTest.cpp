/*
 * Checks an axis-aligned box kept as a centre and half sizes, from which the size and corners are
 * derived. Changing one of these recomputes centre and extents, while containment, overlap and ray
 * tests work from the resulting faces. The overloads with a rotation test the box as if turned
 * about its centre. Most expected values are small binary fractions, so they can be compared
 * exactly.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "netclient/math/BoundingBox.h"
#include "tests/netclient/DecimalCommaLocale.h"

namespace netclient {
namespace {

using V = OrvaneVector3;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

void expectExact(const V& actual, const V& expected) {
    EXPECT_EQ(actual.X, expected.X);
    EXPECT_EQ(actual.Y, expected.Y);
    EXPECT_EQ(actual.Z, expected.Z);
}

// The constructor takes the full size, so this cube has extents of 1 and runs from -1 to 1 on each
// axis.
BoundingBox unitCube() { return BoundingBox(V::Zero, V(2, 2, 2)); }

// A box twice as long along X, turned a quarter about Up so that its long side runs along Z.
BoundingBox longAlongX() { return BoundingBox(V::Zero, V(4, 1, 1)); }
OrvaneQuaternion quarterAboutUp() { return OrvaneQuaternion::CreateFromAxisAngle(V::Up, kPi / 2); }

TEST(BoundingBox, SizeMinAndMaxFollowCentreAndExtents) {
    BoundingBox box(V(1, 2, 3), V(2, 4, 6));
    expectExact(box.Extents, {1, 2, 3});
    expectExact(box.Size(), {2, 4, 6});
    expectExact(box.Min(), {0, 0, 0});
    expectExact(box.Max(), {2, 4, 6});
    box.SetSize(V(4, 4, 4));
    expectExact(box.Center, {1, 2, 3});
    expectExact(box.Extents, {2, 2, 2});
}

TEST(BoundingBox, SettingOneCornerKeepsTheOther) {
    BoundingBox box(V::Zero, V(2, 2, 2));
    // The upper corner stays at (1, 1, 1), so both the centre and the extents have to change, each
    // to half of what is left.
    box.SetMin(V::Zero);
    expectExact(box.Center, {0.5f, 0.5f, 0.5f});
    expectExact(box.Extents, {0.5f, 0.5f, 0.5f});
    box.SetMax(V(3, 1, 1));
    expectExact(box.Min(), {0, 0, 0});
    expectExact(box.Max(), {3, 1, 1});
    box.SetMinMax(V(-1, -2, -3), V(1, 2, 3));
    expectExact(box.Center, V::Zero);
    expectExact(box.Extents, {1, 2, 3});
}

TEST(BoundingBox, EncapsulateAndExpandGrowTheBox) {
    BoundingBox box = unitCube();
    // A point already inside leaves the box as it was.
    box.Encapsulate(V(0.5f, 0, 0));
    expectExact(box.Min(), {-1, -1, -1});
    expectExact(box.Max(), {1, 1, 1});
    box.Encapsulate(V(3, -2, 0));
    expectExact(box.Min(), {-1, -2, -1});
    expectExact(box.Max(), {3, 1, 1});
    // The added box spans 9 to 11 along Z and -1 to 1 elsewhere, so only the upper Z face moves.
    box.Encapsulate(BoundingBox(V(0, 0, 10), V(2, 2, 2)));
    expectExact(box.Min(), {-1, -2, -1});
    expectExact(box.Max(), {3, 1, 11});
    BoundingBox grown = unitCube();
    // The amount is added to the full size, so each extent grows by half of it, from 1 to 2.
    grown.Expand(2.0f);
    expectExact(grown.Extents, {2, 2, 2});
    // Works per axis, and a negative amount shrinks: the extents change by 1, 0 and -1.
    grown.Expand(V(2, 0, -2));
    expectExact(grown.Extents, {3, 2, 1});
    expectExact(grown.Center, V::Zero);
}

TEST(BoundingBox, ContainsIncludesTheFaces) {
    BoundingBox box = unitCube();
    EXPECT_TRUE(box.Contains(V(1, 0, 0)));
    EXPECT_TRUE(box.Contains(V(-1, -1, -1)));
    EXPECT_FALSE(box.Contains(V(1.0001f, 0, 0)));
    EXPECT_FALSE(box.Contains(V(0, 0, -1.5f)));
}

TEST(BoundingBox, ContainsWithRotationTestsInTheTurnedBox) {
    BoundingBox box = longAlongX();
    // Unturned, the box reaches only 0.5 along Z. Turned, it reaches 2 along Z and 0.5 along X,
    // which swaps the answers below.
    EXPECT_FALSE(box.Contains(V(0, 0, 1.5f)));
    EXPECT_TRUE(box.Contains(V(0, 0, 1.5f), quarterAboutUp()));
    EXPECT_FALSE(box.Contains(V(1.5f, 0, 0), quarterAboutUp()));
}

TEST(BoundingBox, TouchingBoxesIntersect) {
    BoundingBox box = unitCube();
    // This box starts at X = 1, exactly where the cube ends; the one centred at 2.01 starts at
    // 1.01 and misses.
    EXPECT_TRUE(box.Intersects(BoundingBox(V(2, 0, 0), V(2, 2, 2))));
    EXPECT_TRUE(box.Intersects(BoundingBox(V(0.5f, 0.5f, 0.5f), V(1, 1, 1))));
    EXPECT_FALSE(box.Intersects(BoundingBox(V(2.01f, 0, 0), V(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(BoundingBox(V(0, 0, -3), V(2, 2, 2))));
}

// The distance is the expected output for a miss too, since IntersectRay writes it either way.
struct RayCase {
    const char* name;
    V origin;
    V direction;
    bool hit;
    float distance;
};

TEST(BoundingBox, IntersectRayIsASlabTest) {
    // A hit needs an entry no later than the exit and an exit not behind the origin. Pointing away
    // from X = -5, the faces lie at -6 and -4, so the ray misses and the exit, -4, is reported.
    // Starting on a face and moving out gives entry -2 and exit 0, still a hit. Along a face plane
    // the division is 0 / 0, and that NaN must not turn the hit into a miss.
    const RayCase cases[] = {
        {"from outside towards the box", V(-5, 0, 0), V(1, 0, 0), true, 4},
        {"from inside: negative entry", V(0, 0, 0), V(0, 0, 1), true, -1},
        {"pointing away: exit distance", V(-5, 0, 0), V(-1, 0, 0), false, -4},
        {"diagonal into a corner region", V(-3, -3, 0), V(1, 1, 0), true, 2 * std::sqrt(2.0f)},
        {"parallel beside the box", V(-5, 2, 0), V(1, 0, 0), false, -kInfinity},
        {"along a face plane", V(-5, 1, 0), V(1, 0, 0), true, 4},
        {"along an edge", V(-5, 1, -1), V(1, 0, 0), true, 4},
        {"on a face plane, moving away", V(-5, 1, 0), V(-1, 0, 0), false, -4},
        {"starting on a face, moving out", V(1, 0, 0), V(1, 0, 0), true, -2},
    };
    BoundingBox box = unitCube();
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A value no case expects, so a call that failed to write the distance would be noticed.
        float distance = 123;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        // Subtracting equal infinities gives NaN, so a tolerance is no use here and the values are
        // compared directly.
        if (std::isinf(c.distance))
            EXPECT_EQ(distance, c.distance);
        else
            EXPECT_NEAR(distance, c.distance, 1e-5f);
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction)), c.hit);
    }
}

TEST(BoundingBox, IntersectRayWithRotationTestsTheTurnedBox) {
    BoundingBox box = longAlongX();
    float distance = 0;
    EXPECT_TRUE(box.IntersectRay(Ray(V(0, 0, -5), V::Forward), distance));
    EXPECT_NEAR(distance, 4.5f, 1e-5f);
    EXPECT_TRUE(box.IntersectRay(Ray(V(0, 0, -5), V::Forward), distance, quarterAboutUp()));
    // The turned box has its near face at Z = -2 instead of -0.5, so the distance falls from 4.5
    // to 3.
    EXPECT_NEAR(distance, 3, 1e-5f);
    EXPECT_TRUE(box.IntersectRay(Ray(V(-5, 0, 0), V::Right), distance, quarterAboutUp()));
    EXPECT_NEAR(distance, 4.5f, 1e-5f);
    // Beside the box's short side, but across its long side once turned.
    EXPECT_FALSE(box.IntersectRay(Ray(V(-5, 0, 1.5f), V::Right), distance));
    EXPECT_TRUE(box.IntersectRay(Ray(V(-5, 0, 1.5f), V::Right), distance, quarterAboutUp()));
}

TEST(BoundingBox, EqualityOperatorsAreTolerantObjectEqualsIsExact) {
    BoundingBox a = unitCube();
    BoundingBox nearly(V(V::kEpsilon / 2, 0, 0), V(2, 2, 2));
    EXPECT_TRUE(a == nearly);
    EXPECT_FALSE(a != nearly);
    // Through std::any the centre must match exactly, and a value of another type is simply
    // unequal.
    EXPECT_FALSE(a.Equals(std::any(nearly)));
    EXPECT_TRUE(a.Equals(std::any(unitCube())));
    EXPECT_FALSE(a.Equals(std::any(V::Zero)));
    EXPECT_TRUE(a != BoundingBox(V::Zero, V(2, 2, 2.1f)));
}

TEST(BoundingBox, HashAndText) {
    BoundingBox box(V(1, 0, 0), V::Zero);
    EXPECT_EQ(box.GetHashCode(), 0x3F800000);
    BoundingBox sized(V::Zero, V(2, 0, 0));
    // The extents are (1, 0, 0). Their hash enters shifted left by two, so the same vector counts
    // differently as centre and as extents.
    EXPECT_EQ(sized.GetHashCode(), static_cast<std::int32_t>(0x3F800000u << 2));
    BoundingBox text(V(1, 2, 3), V(1, 1, 1));
    EXPECT_EQ(text.ToString(), "Center: (1.0, 2.0, 3.0), Extents: (0.5, 0.5, 0.5)");
    EXPECT_EQ(text.ToString("%.2f"), "Center: (1.00, 2.00, 3.00), Extents: (0.50, 0.50, 0.50)");
    // While this object lives the decimal sign is a comma, and the text follows it.
    testing::DecimalCommaLocale comma;
    EXPECT_EQ(text.ToString(), "Center: (1,0, 2,0, 3,0), Extents: (0,5, 0,5, 0,5)");
}

}  // namespace
}  // namespace netclient
