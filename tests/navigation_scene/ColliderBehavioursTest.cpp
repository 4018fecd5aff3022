/*
 * Checks how the box and sphere recorders turn a physics collider into a plain bake record.
 * GetSize derives a size from the collider and its scale and adds a margin of 0.1, and Bake puts
 * that size into a record together with a position and a tag. Without a collider the stored size
 * is used as it is.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "navigation/scene/OrvaneColliderBox.h"
#include "navigation/scene/OrvaneColliderSphere.h"

namespace navigation {
namespace {

using engine::Vector3;

TEST(OrvaneColliderBox, SizeIsTheWorldScaledBoxAndATenthAndTheRecordCarriesTheStoredValues) {
    engine::testing::Harness h;
    engine::GameObject& parent = h.createObject("Parent");
    parent.transform().setLocalScale({2, 1, 1});
    engine::GameObject& crate = h.createObject("Crate", &parent.transform());
    crate.transform().setLocalScale({1, 3, 1});
    // A quarter turn about y would swap x and z in a world-aligned box. The sizes expected below
    // are not swapped, so they are measured along the collider's own axes.
    crate.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto& collider = crate.addComponent<engine::BoxCollider>(Vector3(1, 2, 3));
    auto& record = h.createObject("Recorder").addComponent<OrvaneColliderBox>();
    record.Collider = &collider;
    record.IsTrigger = true;
    record.Position = {5, 6, 7};

    Vector3 size = record.GetSize();
    // Each axis is the collider size times the parent's and the object's scale, plus 0.1: 1 * 2 *
    // 1 on x, 2 * 1 * 3 on y and 3 * 1 * 1 on z.
    EXPECT_FLOAT_EQ(size.x, 2.1f);
    EXPECT_FLOAT_EQ(size.y, 6.1f);
    EXPECT_FLOAT_EQ(size.z, 3.1f);
    EXPECT_EQ(record.Size, size);

    PhysBakeBoxCollider baked = record.Bake();
    EXPECT_TRUE(baked.trigger);
    EXPECT_EQ(baked.position, netclient::OrvaneVector3(5, 6, 7));
    EXPECT_EQ(baked.size, netclient::OrvaneVector3(size.x, size.y, size.z));
    engine::Quaternion rotation = crate.transform().rotation();
    EXPECT_EQ(baked.rotation.Y, rotation.y);
    EXPECT_EQ(baked.rotation.W, rotation.w);
    EXPECT_EQ(baked.tag, "Recorder") << "the object's name without a tag";
    ASSERT_FALSE(h.logs().empty());
    EXPECT_EQ(h.logs().back().text.front(), '(') << "the rotation is logged";

    record.PhysTag = "Wall";
    EXPECT_EQ(record.Bake().tag, "Wall");
}

TEST(OrvaneColliderBox, WithoutAColliderTheSizeStaysAndTheRotationIsTheIdentity) {
    engine::testing::Harness h;
    auto& record = h.createObject("Recorder").addComponent<OrvaneColliderBox>();
    record.Size = {1, 2, 3};
    EXPECT_EQ(record.GetSize(), Vector3(1, 2, 3));
    netclient::OrvaneQuaternion rotation = record.Bake().rotation;
    EXPECT_EQ(rotation.Y, 0);
    EXPECT_EQ(rotation.W, 1);
}

TEST(OrvaneColliderSphere, SizeIsTheRadiusTimesTheLocalXScaleAndATenth) {
    engine::testing::Harness h;
    engine::GameObject& ball = h.createObject("Ball");
    ball.transform().setPosition({1, 2, 3});
    ball.transform().setLocalScale({3, 5, 5});
    auto& collider = ball.addComponent<engine::SphereCollider>(0.5f);
    auto& record = ball.addComponent<OrvaneColliderSphere>();
    // The ball already carries a sphere collider, but the recorder does not look for it: the
    // Collider field has to be set.
    EXPECT_EQ(record.GetSize(), 1) << "no collider: the default size stays";
    record.Collider = &collider;
    // 0.5 * 3 + 0.1 = 1.6. The scale of 5 on y and z has no influence.
    EXPECT_FLOAT_EQ(record.GetSize(), 1.6f);

    PhysSphereCollider baked = record.Bake();
    EXPECT_EQ(baked.position, netclient::OrvaneVector3(1, 2, 3));
    EXPECT_FLOAT_EQ(baked.radius, 1.6f);
    EXPECT_EQ(baked.tag, "Ball");
}

}  // namespace
}  // namespace navigation
