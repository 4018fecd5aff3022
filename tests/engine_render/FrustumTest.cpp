/*
 * Checks the six planes a camera's frustum is made of and the box test that uses them. The
 * fixture's view is chosen so that expected results can be worked out by hand from a box's
 * position and extents. The tests then cover boxes on each side of the planes, the direction and
 * order of the planes, and a camera that has been moved and turned.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::Vector3;
using engine::testing::Harness;

// A camera at the origin looking along +Z with a 90 degree square view from 1 to 100: at depth z the view
// reaches z to each side.
class FrustumOfCamera : public ::testing::Test {
protected:
    FrustumOfCamera() : camera(h.createObject("cam").addComponent<Camera>()) {
        // The square target gives an aspect of 1 whatever the screen's shape, so left and right
        // open as wide as top and bottom.
        camera.setTargetTexture(std::make_shared<engine::RenderTexture>(100, 100, 16));
        camera.setFieldOfView(90.0f);
        camera.setNearClipPlane(1.0f);
        camera.setFarClipPlane(100.0f);
    }
    Harness h;
    Camera& camera;
};

TEST_F(FrustumOfCamera, BoxesInsideOutsideAndStraddling) {
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 extents;
        bool expected;
    };
    const Vector3 unit{1, 1, 1};
    // The view widens with depth, so a box is judged over its whole depth range. The one below the
    // view tops out at -12 and ends at depth 11, where the view reaches down to -11, so it misses.
    // The last box has none of its corners in the view, yet must count as visible.
    const Case cases[] = {
        {"inside", {0, 0, 10}, unit, true},
        {"inside near a corner", {8, 8, 10}, unit, true},
        {"behind the camera", {0, 0, -10}, unit, false},
        {"between the eye and the near plane", {0, 0, 0.5f}, {0.2f, 0.2f, 0.2f}, false},
        {"beyond the far plane", {0, 0, 150}, unit, false},
        {"left of the view", {-30, 0, 10}, unit, false},
        {"above the view", {0, 30, 10}, unit, false},
        {"below the view", {0, -13, 10}, unit, false},
        {"straddling the left plane", {-10, 0, 10}, unit, true},
        {"straddling the top plane", {0, 10.5f, 10}, unit, true},
        {"straddling the near plane", {0, 0, 1}, {0.5f, 0.5f, 0.5f}, true},
        {"straddling the far plane", {0, 0, 100}, unit, true},
        {"holding the whole view", {0, 0, 50}, {200, 200, 200}, true},
    };
    engine::Frustum frustum = camera.frustum();
    for (const Case& c : cases) EXPECT_EQ(frustum.intersects(Bounds{c.center, c.extents}), c.expected) << c.what;
}

// The index order is left, right, bottom, top, near, far. Normals point into the view, so a point
// inside has a positive distance to each plane.
TEST_F(FrustumOfCamera, PlanesFaceInwardsInTheirOrder) {
    engine::Frustum frustum = camera.frustum();
    const Vector3 inside{0, 0, 10};
    for (const engine::Plane& plane : frustum.planes) EXPECT_GT(plane.getDistanceToPoint(inside), 0.0f);
    EXPECT_GT(frustum.planes[0].normal.x, 0.0f) << "left";
    EXPECT_LT(frustum.planes[1].normal.x, 0.0f) << "right";
    EXPECT_GT(frustum.planes[2].normal.y, 0.0f) << "bottom";
    EXPECT_LT(frustum.planes[3].normal.y, 0.0f) << "top";
    EXPECT_TRUE(rendertest::near(frustum.planes[4].normal, Vector3::forward()));
    // The near plane faces along the view axis, so a point at depth 1 lies on it whatever its x
    // and y.
    EXPECT_NEAR(frustum.planes[4].getDistanceToPoint({3, -2, 1}), 0.0f, 1e-4f);
    EXPECT_TRUE(rendertest::near(frustum.planes[5].normal, Vector3::back()));
    EXPECT_NEAR(frustum.planes[5].getDistanceToPoint({3, -2, 100}), 0.0f, 1e-3f);
}

TEST_F(FrustumOfCamera, FollowsTheCameraPose) {
    camera.transform().setPosition({50, 0, 0});
    camera.transform().setRotation(engine::Quaternion::euler(0, 180, 0));
    engine::Frustum frustum = camera.frustum();
    // This box would be in view from the origin looking along +Z. From x = 50, turned round to
    // look along -Z, the camera sees the second box 10 units ahead instead.
    EXPECT_FALSE(frustum.intersects(Bounds{{0, 0, 10}, {1, 1, 1}}));
    EXPECT_TRUE(frustum.intersects(Bounds{{50, 0, -10}, {1, 1, 1}}));
}

}  // namespace
