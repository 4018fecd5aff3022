/*
 * Checks an axis-aligned box stored as a centre and half sizes, mostly against one shared cube
 * that reaches from -1 to 1 on each axis. The early tests build and grow boxes, the later ones ask
 * about points, other boxes and rays. Ray hits run from a table whose name column is printed on
 * failure, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/Bounds.h"

namespace engine {
namespace {

using testing::near;

const Bounds kUnitBox = Bounds::fromMinMax({-1, -1, -1}, {1, 1, 1});

// The second brace is the half size: centre 1 and 0.5 on x give a box from 0.5 to 1.5, and size()
// reports the full width 1.
TEST(Bounds, CornersSizeAndConstruction) {
    Bounds box{{1, 2, 3}, {0.5f, 1, 2}};
    EXPECT_EQ(box.min(), Vector3(0.5f, 1, 1));
    EXPECT_EQ(box.max(), Vector3(1.5f, 3, 5));
    EXPECT_EQ(box.size(), Vector3(1, 2, 4));
    EXPECT_EQ(Bounds::fromCenterSize({1, 2, 3}, {1, 2, 4}), box);
    EXPECT_EQ(Bounds::fromMinMax({0.5f, 1, 1}, {1.5f, 3, 5}), box);
}

TEST(Bounds, EncapsulateAndExpandGrowJustEnough) {
    Bounds box = kUnitBox;
    box.encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    box.encapsulate(Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    box.encapsulate(Bounds{{0, -5, 0}, {1, 1, 1}});
    EXPECT_EQ(box.min(), Vector3(-1, -6, -1));
    // The amount is added to the full size, so each face moves by half of it: min y goes from -6
    // to -7.
    box.expand(2.0f);
    EXPECT_EQ(box.min(), Vector3(-2, -7, -2));
    box.expand(Vector3(0, 0, 4));
    EXPECT_EQ(box.max(), Vector3(4, 2, 4));
}

TEST(Bounds, ContainmentAndIntersectionIncludeTheFaces) {
    EXPECT_TRUE(kUnitBox.contains({0, 0, 0}));
    EXPECT_TRUE(kUnitBox.contains({1, -1, 1}));
    EXPECT_FALSE(kUnitBox.contains({1.001f, 0, 0}));
    // This box starts at x = 1, exactly on the cube's face, and touching counts as intersecting.
    EXPECT_TRUE(kUnitBox.intersects(Bounds{{2, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(kUnitBox.intersects(Bounds{{2.1f, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(kUnitBox.intersects(Bounds{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
}

TEST(Bounds, ClosestPointAndSquaredDistance) {
    EXPECT_EQ(kUnitBox.closestPoint({0.5f, 0.2f, 0}), Vector3(0.5f, 0.2f, 0));
    EXPECT_EQ(kUnitBox.closestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(kUnitBox.sqrDistance({0.5f, 0, 0}), 0.0f);
    // The nearest point is (1, 1, 0), so the square is 3 * 3 + 4 * 4 = 25.
    EXPECT_EQ(kUnitBox.sqrDistance({4, 5, 0}), 25.0f);
}

struct RayCase {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
};

TEST(Bounds, IntersectRayFindsTheEntryDistance) {
    const RayCase cases[] = {
        {"from the front", Ray({0, 0, -5}, {0, 0, 1}), true, 4},
        {"from the side, unnormalised direction", Ray({5, 0.5f, 0}, {-3, 0, 0}), true, 4},
        {"diagonal onto the corner", Ray({3, 3, 3}, {-1, -1, -1}), true, 3.4641016f},
        {"origin inside", Ray({0.5f, 0, 0}, {0, 1, 0}), true, 0},
        {"origin on a face going out", Ray({1, 0, 0}, {1, 0, 0}), true, 0},
        {"pointing away", Ray({0, 0, -5}, {0, 0, -1}), false, -1},
        {"passing beside", Ray({0, 2, -5}, {0, 0, 1}), false, -1},
        // Origin on the plane of the x slab and moving within it: 0 * infinity must not turn into NaN.
        {"along the slab plane, on the face", Ray({1, 0, -5}, {0, 0, 1}), true, 4},
        {"along the slab plane, off the face", Ray({1, 2, -5}, {0, 0, 1}), false, -1},
        {"along an edge", Ray({1, 1, -5}, {0, 0, 1}), true, 4},
        {"grazing a corner", Ray({2, 0, 1}, {-1, 1, 0}), true, 1.4142135f},
    };
    for (const RayCase& c : cases) {
        // Misses expect -1 in the table, so this start value must still be there after a ray that
        // finds nothing.
        float distance = -1.0f;
        EXPECT_EQ(kUnitBox.intersectRay(c.ray, distance), c.hit) << c.name;
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace engine
