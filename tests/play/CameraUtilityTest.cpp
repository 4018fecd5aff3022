// Whether a surface is in view, and the screen rectangle a mesh covers, for a camera at the origin looking along +Z.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/testing/Harness.h"
#include "play/portals/CameraUtility.h"

namespace {

using engine::Vector3;
using play::CameraUtility;

class CameraUtilityTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::Camera* camera = nullptr;

    void SetUp() override { camera = &h.createObject("Camera").addComponent<engine::Camera>(); }
    // Each call adds another quad to the same scene, and those of earlier rows stay there. That
    // does no harm as long as the functions under test look only at the renderers they are given.
    engine::MeshRenderer& quad(Vector3 position) {
        engine::GameObject& object = h.createObject("Quad");
        object.transform().setPosition(position);
        object.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Quad));
        return object.addComponent<engine::MeshRenderer>();
    }
};

TEST_F(CameraUtilityTest, SurfacesAreVisibleOnlyInsideTheViewVolume) {
    struct Case {
        std::string name;
        Vector3 at;
        bool visible;
    };
    // Each hidden row leaves the view in its own way: behind the camera, past a side, or past the
    // far plane. The last row lies partly outside and still counts as visible.
    const Case cases[] = {
        {"ahead", {0, 0, 5}, true},
        {"behind", {0, 0, -5}, false},
        {"far to the side", {40, 0, 5}, false},
        {"beyond the far plane", {0, 0, 2000}, false},
        {"across the edge of the view", {3.3f, 0, 5}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CameraUtility::VisibleFromCamera(quad(c.at), *camera), c.visible) << c.name;
}

TEST_F(CameraUtilityTest, ScreenRectangleOfAMesh) {
    const CameraUtility::MinMax3D ahead = CameraUtility::GetScreenRectFromBounds(quad({0, 0, 5}), *camera);
    EXPECT_LT(ahead.xMin, 0.5f);
    EXPECT_GT(ahead.xMax, 0.5f);
    // Screen coordinates run from 0 to 1, so edges placed evenly around the middle at 0.5 add up
    // to 1.
    EXPECT_NEAR(ahead.xMin + ahead.xMax, 1.0f, 1e-4f) << "centred";
    // The quad is flat and faces the camera, so its nearest depth is simply its distance of 5.
    EXPECT_NEAR(ahead.zMin, 5.0f, 1e-4f);

    // Points behind a camera would project to mirrored positions, so a mesh with nothing in front
    // must give the zero rectangle, compared exactly here.
    const CameraUtility::MinMax3D behind = CameraUtility::GetScreenRectFromBounds(quad({0, 0, -5}), *camera);
    EXPECT_EQ(behind.xMin, 0.0f);
    EXPECT_EQ(behind.xMax, 0.0f);
    EXPECT_EQ(behind.zMax, 0.0f) << "nothing in front: all zero";
}

TEST_F(CameraUtilityTest, NearMeshOverlapsAFarOneOnlyWhenTheirRectanglesMeetAndItIsNearer) {
    struct Case {
        std::string name;
        Vector3 nearAt, farAt;
        bool overlaps;
    };
    // The two failing rows each break one condition. Side by side, the first quad is nearer but
    // the rectangles lie apart, left and right of the centre; in the last row both are centred and
    // meet, and only the depth order is wrong.
    const Case cases[] = {
        {"one in front of the other", {0, 0, 3}, {0, 0, 8}, true},
        {"side by side", {-1.5f, 0, 3}, {4, 0, 8}, false},
        {"the near one is further", {0, 0, 8}, {0, 0, 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraUtility::BoundsOverlap(quad(c.nearAt), quad(c.farAt), *camera), c.overlaps) << c.name;
}

}  // namespace
