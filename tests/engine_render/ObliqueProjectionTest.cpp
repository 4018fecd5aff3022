/*
 * Checks a projection whose near plane is replaced by an arbitrary plane in camera space. The
 * fixture builds a plain projection and an oblique one from the same tilted plane, and ndcDepth()
 * shows where a point lands between near at -1 and far at 1. The last test takes the same route
 * through a real camera, from a plane in world space to the resulting frustum plane.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/render/Camera.h"
#include "engine/render/ObliqueProjection.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine::testing::Harness;

float ndcDepth(const Matrix4x4& projection, Vector3 view) {
    Vector4 clip = projection * Vector4(view, 1.0f);
    // Dividing by w gives the depth that clipping compares with -1 and 1; w must not be zero, so
    // the point may not lie at the eye's depth.
    return clip.z / clip.w;
}

// A camera-space plane through point with the visible side along normal.
Vector4 planeThrough(Vector3 normal, Vector3 point) {
    // In the result, xyz is the unit normal and w the eye's signed distance from the plane. The
    // fixture's plane gives about -4.74, so the eye is on the hidden side.
    Vector3 n = normal.normalized();
    return Vector4(n, -Vector3::dot(n, point));
}

class Oblique : public ::testing::Test {
protected:
    Matrix4x4 projection = Matrix4x4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    Vector3 normal = Vector3(0.2f, 0.3f, 1.0f).normalized();
    Vector3 point{0.5f, -0.2f, 5.0f};
    // Built from the three members above, so it has to stay declared after them.
    Matrix4x4 oblique = engine::obliqueProjection(projection, planeThrough(normal, point));
};

TEST_F(Oblique, PointsOnThePlaneLandExactlyOnTheNearClipDepth) {
    // across and other are perpendicular directions within the plane, so any mix of them added to
    // point stays on it.
    Vector3 across = Vector3::cross(normal, Vector3::up()).normalized();
    Vector3 other = Vector3::cross(normal, across);
    for (auto [a, b] : {std::pair{0.0f, 0.0f}, {1.0f, 0.5f}, {-1.0f, -0.7f}, {0.3f, 1.2f}, {-2.0f, 1.0f}}) {
        Vector3 onPlane = point + across * a + other * b;
        EXPECT_NEAR(ndcDepth(oblique, onPlane), -1.0f, 1e-5f) << a << ", " << b;
    }
}

TEST_F(Oblique, ClipsWhatLiesBetweenTheEyeAndThePlaneAndKeepsWhatLiesBeyond) {
    float beyond = ndcDepth(oblique, point + normal * 1.0f);
    EXPECT_GT(beyond, -1.0f);
    EXPECT_LT(beyond, 1.0f);
    EXPECT_LT(ndcDepth(oblique, point - normal * 1.0f), -1.0f);
    // The plain near plane no longer clips: a point just past it but before the portal plane is cut.
    EXPECT_LT(ndcDepth(oblique, {0.0f, 0.0f, 0.5f}), -1.0f);
    // The tilted plane crosses the view axis at depth 5.04, so a point at 0.5 is cut by it
    // although it lies past the plain near plane at 0.3.
    EXPECT_GT(ndcDepth(projection, {0.0f, 0.0f, 0.5f}), -1.0f);
}

TEST_F(Oblique, OnlyTheDepthRowChangesAndTheOldFarCornersStayInside) {
    for (int row : {0, 1, 3}) EXPECT_EQ(oblique.getRow(row), projection.getRow(row)) << "row " << row;
    Matrix4x4 inverse = projection.inverse();
    // Starts below -1 so that the first corner replaces it. Each old far corner must stay at or
    // under 1, and the deepest must reach it, or depth range would be wasted.
    float deepest = -2.0f;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            Vector3 corner = inverse.multiplyPoint({x, y, 1.0f});
            float depth = ndcDepth(oblique, corner);
            EXPECT_LE(depth, 1.0f + 1e-4f);
            deepest = std::max(deepest, depth);
        }
    }
    EXPECT_NEAR(deepest, 1.0f, 1e-4f) << "the far plane runs through the furthest corner";
}

TEST_F(Oblique, FallsBackToThePlainProjectionWhenThePlaneCannotBeANearPlane) {
    struct Case {
        const char* what;
        Vector4 plane;
    };
    // A usable plane needs the eye on its hidden side, meaning a negative w. The first two cases
    // give 0, and flipping the normal in the last gives about +4.74.
    const Case cases[] = {
        {"camera lying in the plane", planeThrough(normal, Vector3::zero())},
        {"camera lying in a tilted plane", planeThrough({1.0f, 0.0f, 0.2f}, {0.0f, 3.0f, 0.0f})},
        {"zero normal (the eye on a portal's plane)", Vector4(0.0f, 0.0f, 0.0f, 0.001f)},
        {"camera on the visible side", planeThrough(-normal, point)},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::obliqueProjection(projection, c.plane), projection) << c.what;
}

// The portal's way of using it: the exit plane taken into camera space, the camera's projection replaced by
// the oblique one; the camera's near frustum plane then is the exit plane in world space.
TEST(ObliqueCamera, PortalExitPlaneBecomesTheFrustumNearPlane) {
    Harness h;
    Camera& camera = h.createObject("view").addComponent<Camera>();
    camera.transform().setPosition({2.0f, 1.0f, -3.0f});
    camera.transform().setRotation(Quaternion::euler(10.0f, 30.0f, 0.0f));
    Vector3 exitPosition{4.0f, 1.5f, 6.0f};
    Vector3 exitForward = Vector3(0.3f, 0.1f, -1.0f).normalized();

    Matrix4x4 toCamera = camera.worldToCameraMatrix();
    // Turns the normal away from the camera. Here the offset (2, 0.5, 9) runs against exitForward,
    // so side is -1.
    float side = Vector3::dot(exitForward, exitPosition - camera.transform().position()) > 0 ? 1.0f : -1.0f;
    Vector3 n = toCamera.multiplyVector(exitForward) * side;
    Vector3 p = toCamera.multiplyPoint3x4(exitPosition);
    // The 0.001 shifts the plane slightly towards the camera, so the exit position itself stays
    // just on the visible side.
    camera.setProjectionMatrix(camera.calculateObliqueMatrix(Vector4(n, 0.001f - Vector3::dot(n, p))));

    engine::Plane nearPlane = camera.frustum().planes[4];
    EXPECT_TRUE(rendertest::near(nearPlane.normal, exitForward * side, 1e-4f));
    EXPECT_NEAR(nearPlane.getDistanceToPoint(exitPosition), 0.001f, 1e-4f);
}

}  // namespace
