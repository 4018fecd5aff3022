#include <cmath>

#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using T = TransformDataType;

// A copy of another client's entity in a room of 10 network frames a second, with engine frames of 0.02 s
// (lerpDelta 0.2). The transform is driven as the pump and the scene drive it.
class Interpolation : public EntityFixture {
protected:
    Interpolation() {
        auto announced = announcement(40, kOther);
        announced.Position = {1, 1, 1};
        announced.Rotation = {0, 0, 0, 1};
        receive(InternalMessageCodes::netEntityInstantiate, announced.Serialize());
        entity = manager().GetById(40);
        api().EngineDelta = 0.02f;
        api().lerpDelta = 0.2f;
    }

    OrvaneApi& api() { return connection().Api; }
    NetTransform& transform() { return entity->transform; }

    // A network frame that takes a record moving X (and optionally rotating).
    void takeX(float x, std::optional<OrvaneQuaternion> rotation = std::nullopt) {
        NetEntities::EntityFrameData record;
        record.NetId = 40;
        record.Code = T::PositionX;
        record.PositionX = x;
        if (rotation) {
            record.Code |= T::RotationX | T::RotationY | T::RotationZ | T::RotationW;
            record.RotationX = rotation->X;
            record.RotationY = rotation->Y;
            record.RotationZ = rotation->Z;
            record.RotationW = rotation->W;
        }
        transform().Candidate = record;
        transform().StartFrame();
    }
    void emptyFrames(int count) {
        for (int i = 0; i < count; ++i) transform().StartFrame();
    }

    std::shared_ptr<ClientNetEntity> entity;
};

TEST_F(Interpolation, SoftModeCoversTheStepFromThePreviousStateInFiveEngineFrames) {
    takeX(11);
    const float expected[] = {3, 5, 7, 9, 11, 11};
    for (float x : expected) {
        transform().InterpolateSoft();
        EXPECT_NEAR(transform().InterpolatePosition.X, x, 1e-5f);
        EXPECT_EQ(transform().InterpolatePosition.Y, 1);
    }
    EXPECT_EQ(transform().Position.X, 11);
    EXPECT_EQ(transform().FramesHistory[0].Position.X, 11);
}

TEST_F(Interpolation, SoftModeLeavesAPositionWhosePreviousStateIsTheOrigin) {
    auto atOrigin = announcement(41, kOther);
    atOrigin.Rotation = {0, 0, 0, 1};
    receive(InternalMessageCodes::netEntityInstantiate, atOrigin.Serialize());
    api().lerpDelta = 0.2f;  // the receiving Tick ran with a delta of 0
    NetTransform& origin = manager().GetById(41)->transform;
    origin.InterpolatePosition = {-5, -5, -5};
    NetEntities::EntityFrameData record;
    record.Code = T::PositionX;
    record.PositionX = 4;
    origin.Candidate = record;
    origin.StartFrame();
    origin.InterpolateSoft();
    EXPECT_TRUE(origin.InterpolatePosition.Equals({-5, -5, -5}));
    EXPECT_EQ(origin.InterpolateRotation.W, 1);  // rotation still interpolates

    record.PositionX = 6;
    origin.Candidate = record;
    origin.StartFrame();
    origin.InterpolateSoft();
    EXPECT_NEAR(origin.InterpolatePosition.X, 4.4f, 1e-5f);
}

TEST_F(Interpolation, EndPointModeApproachesTheNewestPositionGeometrically) {
    const OrvaneQuaternion turned{0, 0.70710677f, 0, 0.70710677f};
    takeX(11, turned);
    const OrvaneQuaternion blend = OrvaneQuaternion::Lerp({0, 0, 0, 1}, turned, 0.2f);
    for (int k = 1; k <= 8; ++k) {
        transform().InterpolateEndPoint();
        EXPECT_NEAR(transform().InterpolatePosition.X, 11 * (1 - std::pow(0.8f, k)), 1e-4f) << k;
        // The rotation holds one blend from the previous state between two records.
        EXPECT_NEAR(transform().InterpolateRotation.Y, blend.Y, 1e-6f);
        EXPECT_NEAR(transform().InterpolateRotation.W, blend.W, 1e-6f);
    }
    EXPECT_NEAR(transform().InterpolateScale.X, 1, 1e-6f);
}

class Extrapolation : public Interpolation {
protected:
    Extrapolation() {
        api().EngineDelta = 0.04f;
        emptyFrames(10);  // the transform clock well beyond 2/r, where the step count is bounded
        takeX(2);
        takeX(3);
    }
    float shownEnd() {
        api().lerpDelta = 1;
        transform().InterpolateSoft();
        return transform().InterpolatePosition.X;
    }
};

TEST_F(Extrapolation, WhenRecordsStopTheEntityMovesOnForAtMostTwoSteps) {
    emptyFrames(2);  // 0.08 s since the last record: not yet overdue
    EXPECT_EQ(shownEnd(), 3);
    emptyFrames(1);
    EXPECT_EQ(shownEnd(), 4);
    emptyFrames(5);
    EXPECT_EQ(shownEnd(), 5);
    EXPECT_EQ(transform().Position.X, 3);
    EXPECT_EQ(transform().FramesHistory[0].Position.X, 3);
}

TEST_F(Extrapolation, IsOffWhenTheSceneTurnsItOff) {
    transform().UseExtrapolation = false;
    emptyFrames(8);
    EXPECT_EQ(shownEnd(), 3);
}

TEST_F(Interpolation, OutsideARoomTheNetworkFrameLeavesTheTransformAlone) {
    receive(InternalMessageCodes::OutInstance, {});
    ASSERT_FALSE(api().Instances.Current.has_value());
    ASSERT_EQ(manager().Count(), 1u);  // leaving does not clear the registry
    NetEntities::EntityFrameData record;
    record.Code = T::PositionX;
    record.PositionX = 8;
    transform().Candidate = record;
    connection().EngineCalls.Tick(0.2f);
    EXPECT_TRUE(transform().Candidate.has_value());
    EXPECT_EQ(transform().Position.X, 1);
}

}  // namespace
}  // namespace netclient::testing
