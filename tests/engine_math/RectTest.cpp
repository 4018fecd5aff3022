/*
 * Checks that a Rect built from a corner and a size reports matching edges, and that touching
 * edges do not count as overlap.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, EdgesAndCentre) {
    Rect r{1, 2, 4, 6};
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    // Takes two corners, not a corner and a size.
    EXPECT_EQ(Rect::minMaxRect(1, 2, 5, 8), r);
}

TEST(Rect, ContainsTheLowerEdgesButNotTheUpperOnes) {
    Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_TRUE(r.contains({1.999f, 1}));
    EXPECT_FALSE(r.contains({2, 1}));
    EXPECT_FALSE(r.contains({1, 2}));
    EXPECT_FALSE(r.contains({-0.001f, 1}));
    // A negative width holds no points, even though -1 lies between 0 and -2.
    EXPECT_FALSE(Rect(0, 0, -2, 2).contains({-1, 1}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(r.overlaps({2, 0, 1, 1}));
    // Spans y from -1 to 0, so it only touches the lower edge.
    EXPECT_FALSE(r.overlaps({0, -1, 2, 1}));
    EXPECT_FALSE(r.overlaps({3, 3, 1, 1}));
}

}  // namespace
}  // namespace engine
