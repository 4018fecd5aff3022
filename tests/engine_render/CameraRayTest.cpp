/*
 * Checks how a camera turns pixels and viewport points into rays, and world points into pixels and
 * back. The fixture holds one posed camera, and sight() builds each expected direction from that
 * camera's own axes, so expectations follow its pose. Offsets are tangents per unit of forward
 * distance: t reaches the top edge, t * aspect the right edge of the starting view. Tests that
 * reshape the view spell out the tangents that fit the new shape.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Near.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Ray;
using engine::Vector3;
using engine::testing::Harness;
using rendertest::near;

// A 60 degree camera on the 1920 x 1080 headless screen, turned away from the world axes.
class CameraRays : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so h must stay declared above camera, which is
    // made inside it.
    CameraRays() : camera(h.createObject("cam").addComponent<Camera>()) {
        camera.transform().setPosition({1, 2, 3});
        camera.transform().setRotation(Quaternion::euler(20, 90, 0));
    }
    Vector3 forward() const { return camera.transform().forward(); }
    Vector3 right() const { return camera.transform().right(); }
    Vector3 up() const { return camera.transform().up(); }
    // The line of sight that leaves the camera tan-units right and up per unit forward.
    Vector3 sight(float rightward, float upward) const {
        return (forward() + right() * rightward + up() * upward).normalized();
    }

    Harness h;
    Camera& camera;
    const float t = std::tan(30.0f * engine::math::kDeg2Rad);  // half the vertical view
    // Describes the starting screen; it goes stale once a test changes the resolution, rectangle
    // or target.
    const float aspect = 1920.0f / 1080.0f;
};

TEST_F(CameraRays, ScreenRaysThroughKnownPixels) {
    ASSERT_EQ(engine::Screen::width(), 1920);
    ASSERT_EQ(engine::Screen::height(), 1080);
    struct Case {
        const char* what;
        Vector3 pixel;
        float rightward, upward;
    };
    // Pixels count from the bottom left. In the last case 480 / 1920 is a quarter across, halfway
    // from centre to left edge, so -t * aspect / 2; 810 / 1080 is three quarters up, so t / 2.
    const Case cases[] = {
        {"centre", {960, 540, 0}, 0, 0},
        {"top edge", {960, 1080, 0}, 0, t},
        {"bottom edge", {960, 0, 0}, 0, -t},
        {"left edge", {0, 540, 0}, -t * aspect, 0},
        {"bottom-right corner", {1920, 0, 0}, t * aspect, -t},
        {"a quarter in", {480, 810, 0}, -t * aspect / 2, t / 2},
    };
    for (const Case& c : cases) {
        Ray ray = camera.screenPointToRay(c.pixel);
        Vector3 expected = sight(c.rightward, c.upward);
        EXPECT_TRUE(near(ray.direction, expected)) << c.what;
        // The ray starts on the near plane.
        float along = camera.nearClipPlane() / Vector3::dot(expected, forward());
        // The near distance is measured along forward; dividing it by the cosine between ray and
        // forward gives the longer distance along a slanted ray.
        EXPECT_TRUE(near(ray.origin, camera.transform().position() + expected * along)) << c.what;
    }
}

TEST_F(CameraRays, ViewportRaysIgnoreTheScreenSize) {
    EXPECT_TRUE(near(camera.viewportPointToRay({0.5f, 0.5f, 0}).direction, forward()));
    EXPECT_TRUE(near(camera.viewportPointToRay({0, 1, 0}).direction, sight(-t * aspect, t)));
    engine::Screen::setResolution(1000, 1000, false);
    // On a square screen the right edge lies at t, with no aspect factor.
    EXPECT_TRUE(near(camera.viewportPointToRay({1, 0.5f, 0}).direction, sight(t, 0)));
}

TEST_F(CameraRays, WorldPointsMapToPixelsAndBack) {
    Vector3 top = camera.transform().position() + (forward() + up() * t) * 10.0f;
    // Near 1080 neighbouring floats are about 1.2e-4 apart, more than near's default tolerance, so
    // pixels need a wider one.
    EXPECT_TRUE(near(camera.worldToScreenPoint(top), {960, 1080, 10}, 1e-3f));
    EXPECT_TRUE(near(camera.worldToViewportPoint(top), {0.5f, 1, 10}));
    for (Vector3 p : {Vector3{5, 0, 7}, Vector3{30, 9, -4}, Vector3{2, 2.5f, 3.2f}}) {
        EXPECT_TRUE(near(camera.screenToWorldPoint(camera.worldToScreenPoint(p)), p, 1e-3f));
        EXPECT_TRUE(near(camera.viewportToWorldPoint(camera.worldToViewportPoint(p)), p, 1e-3f));
    }
    Vector3 behind = camera.transform().position() - forward() * 4.0f;
    // z is the signed depth along forward, so a point behind the camera reads negative.
    EXPECT_NEAR(camera.worldToViewportPoint(behind).z, -4.0f, 1e-4f);
}

TEST_F(CameraRays, PixelsAreCountedInTheCamerasRectangleAndTarget) {
    camera.setRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.pixelWidth(), 960);
    // Pixels still count from the screen's left edge: the rectangle starts at 960 and is 960 wide,
    // so its centre is 960 + 480 = 1440.
    EXPECT_TRUE(near(camera.screenPointToRay({1440, 540, 0}).direction, forward()));
    EXPECT_TRUE(near(camera.screenPointToRay({960, 540, 0}).direction, sight(-t * (960.0f / 1080.0f), 0)));

    camera.setRect({0, 0, 1, 1});
    camera.setTargetTexture(std::make_shared<engine::RenderTexture>(256, 485, 24));
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_EQ(camera.pixelHeight(), 485);
    EXPECT_TRUE(near(camera.screenPointToRay({128, 242.5f, 0}).direction, forward()));
    EXPECT_TRUE(near(camera.screenPointToRay({256, 485, 0}).direction, sight(t * 256.0f / 485.0f, t)));
}

TEST_F(CameraRays, FieldOfViewAndResolutionChangesTakeEffectAtOnce) {
    camera.setFieldOfView(90);
    // At 90 degrees the half angle is 45 and its tangent 1, so the top edge is one unit up per
    // unit forward.
    EXPECT_TRUE(near(camera.screenPointToRay({960, 1080, 0}).direction, sight(0, 1)));
    engine::Screen::setResolution(1080, 1080, true);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    EXPECT_TRUE(near(camera.screenPointToRay({0, 0, 0}).direction, sight(-1, -1)));
}

}  // namespace
