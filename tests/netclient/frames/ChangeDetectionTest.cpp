/*
 * Checks how a transform decides what to send and what to take. CheckHasChanged compares the
 * current values with those last sent and flags the components that differ enough; GetFrameData
 * then returns the flagged record under the given id, so a check has to run before the record is
 * read. ResolvePosition, ResolveRotation, ResolveScale and ReadChanges go the other way and merge
 * a received record into the values held.
 */
#include <gtest/gtest.h>

#include "netclient/frames/NetTransformBase.h"

namespace netclient::testing {
namespace {

using T = TransformDataType;

std::uint8_t codeOf(NetTransformBase& transform) { return static_cast<std::uint8_t>(transform.GetFrameData(1).Code); }

// A transform that has sent (0, 0, 0), no rotation and scale (1, 1, 1) already.
NetTransformBase settled() {
    NetTransformBase transform;
    transform.Scale = {1, 1, 1};
    // The values last sent start at zero, so this check uses up the scale of 1. Without it each
    // case would also report the scale flag, 128.
    transform.CheckHasChanged();
    return transform;
}

TEST(ChangeDetection, PositionAndRotationMoveStrictlyBeyondTheirToleranceScaleFromIt) {
    struct Case {
        const char* name;
        void (*move)(NetTransformBase&);
        std::uint8_t code;
    };
    // Each position or rotation component has a flag of its own (X, Y and Z of the position are 1,
    // 2 and 4, X of the rotation is 8), while one flag, 128, stands for the whole scale.
    const Case cases[] = {
        {"position by exactly 0.001", [](NetTransformBase& t) { t.Position.X = 0.001f; }, 0},
        {"position by more", [](NetTransformBase& t) { t.Position.Y = 0.0011f; }, 2},
        {"position backwards", [](NetTransformBase& t) { t.Position.Z = -0.002f; }, 4},
        {"rotation by exactly 0.001", [](NetTransformBase& t) { t.Rotation.W = 0.001f; }, 0},
        {"rotation by more", [](NetTransformBase& t) { t.Rotation.X = 0.0011f; }, 8},
        {"scale by exactly 0.001", [](NetTransformBase& t) { t.Scale.Z = 1.001f; }, 128},
        {"scale by less", [](NetTransformBase& t) { t.Scale.X = 1.0009f; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh transform, because a check that sends also moves the values the
        // next one compares with.
        NetTransformBase transform = settled();
        c.move(transform);
        EXPECT_EQ(transform.CheckHasChanged(), c.code != 0);
        EXPECT_EQ(codeOf(transform), c.code);
    }
}

TEST(ChangeDetection, AFreshTransformFirstSendsEveryComponentThatIsNotZero) {
    NetTransformBase transform;
    transform.Position = {0, 2, 0};
    transform.Rotation = {0, 0, 0, 1};
    transform.Scale = {1, 1, 1};
    ASSERT_TRUE(transform.CheckHasChanged());
    const NetEntities::EntityFrameData& record = transform.GetFrameData(7);
    EXPECT_EQ(record.NetId, 7);
    // Position X and Z and rotation X, Y and Z equal the initial zeros and stay unflagged,
    // although this is the first send.
    EXPECT_EQ(record.Code, T::PositionY | T::RotationW | T::Scale);
    EXPECT_EQ(record.PositionY, 2);
    EXPECT_EQ(record.RotationW, 1);
    EXPECT_EQ(record.ScaleX, 1);
    EXPECT_FALSE(transform.CheckHasChanged());
    EXPECT_FALSE(transform.HasChanged());
}

TEST(ChangeDetection, LaterRecordsZeroUnflaggedValuesButKeepTheLastScale) {
    NetTransformBase transform;
    transform.Position = {1, 2, 3};
    transform.Scale = {2, 2, 2};
    transform.CheckHasChanged();
    transform.Position.Z = 4;
    transform.CheckHasChanged();
    const NetEntities::EntityFrameData& record = transform.GetFrameData(1);
    EXPECT_EQ(record.Code, T::PositionZ);
    // Position X is still 1 here. An unflagged zero says nothing about the real value, so a reader
    // has to look at Code first.
    EXPECT_EQ(record.PositionX, 0);
    EXPECT_EQ(record.PositionY, 0);
    EXPECT_EQ(record.PositionZ, 4);
    EXPECT_EQ(record.ScaleY, 2);
    EXPECT_EQ(&record, &transform.GetFrameData(2));  // one record, reused
}

TEST(ChangeDetection, EveryThirtyFirstSendingCheckSendsEverythingAndStillChecksDoNotCount) {
    NetTransformBase transform = settled();
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(transform.CheckHasChanged());
    int checksToFull = 0;
    // The bound of 40 ends the loop if no full record ever comes; checksToFull then stays 0 and
    // the expectation below fails.
    for (int i = 1; i <= 40 && checksToFull == 0; ++i) {
        // A step of 0.01 is ten times the tolerance, so every pass sends.
        transform.Position.X += 0.01f;
        transform.CheckHasChanged();
        if (codeOf(transform) == 0xFF) checksToFull = i;
        if (i == 10) {
            // If these five checks counted, the full record would already come at the 26th move.
            for (int still = 0; still < 5; ++still) ASSERT_FALSE(transform.CheckHasChanged());
        }
    }
    EXPECT_EQ(checksToFull, 31);
    transform.Position.X += 0.01f;
    transform.CheckHasChanged();
    // The full send started the count again, so this move flags position X alone.
    EXPECT_EQ(codeOf(transform), 1);
}

TEST(ChangeDetection, ForceSendMakesTheNextCheckFullOfTheEnabledGroupsOnly) {
    NetTransformBase transform = settled();
    transform.SendRotation = false;
    // Nothing has moved, so the true result below comes from ForceSend alone. It lasts for one
    // check.
    transform.ForceSend();
    EXPECT_TRUE(transform.CheckHasChanged());
    EXPECT_EQ(transform.GetFrameData(1).Code, T::PositionX | T::PositionY | T::PositionZ | T::Scale);
    EXPECT_FALSE(transform.CheckHasChanged());
}

TEST(ChangeDetection, ResolvingTakesFlaggedComponentsAndKeepsTheRest) {
    NetTransformBase transform;
    transform.Position = {1, 2, 3};
    transform.Rotation = {0.1f, 0.2f, 0.3f, 0.4f};
    transform.Scale = {1, 1, 1};
    NetEntities::EntityFrameData record;
    record.Code = T::PositionY | T::RotationW;
    record.PositionX = 9;  // unflagged: ignored
    record.PositionY = 8;
    record.RotationW = 0.9f;
    record.ScaleX = 5;

    const auto [positionFlagged, position] = transform.ResolvePosition(record);
    EXPECT_TRUE(positionFlagged);
    // Only Y is flagged, so (1, 2, 3) becomes (1, 8, 3) and the 9 in the record is passed over.
    EXPECT_TRUE(position.Equals({1, 8, 3}));
    const auto [rotationFlagged, rotation] = transform.ResolveRotation(record);
    EXPECT_TRUE(rotationFlagged);
    EXPECT_TRUE(rotation.X == 0.1f && rotation.W == 0.9f);
    const auto [scaleFlagged, scale] = transform.ResolveScale(record);
    EXPECT_FALSE(scaleFlagged);
    EXPECT_TRUE(scale.Equals({1, 1, 1}));

    transform.ReadChanges(record);
    EXPECT_TRUE(transform.Position.Equals({1, 8, 3}));
    EXPECT_EQ(transform.Rotation.W, 0.9f);
}

}  // namespace
}  // namespace netclient::testing
