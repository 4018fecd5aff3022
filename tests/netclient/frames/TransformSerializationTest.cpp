/*
 * Checks a codec that queues moved components and writes them as an id, a byte of flags and one
 * float per flag. PreMath or MarkFullUpdate has to come before Serrialize, which writes what they
 * queued; FullSerialize needs neither.
 */
#include <gtest/gtest.h>

#include "netclient/frames/TransformSerialization.h"
#include "netclient/messages/DecodeError.h"
#include "tests/netclient/HexBytes.h"

namespace netclient::testing {
namespace {

// The bytes written, without the buffer's slack.
Bytes written(const BitOrvane& buffer) {
    // Data can be longer than what was written, so the length is taken from LengthBytes.
    return Bytes(buffer.Data().begin(), buffer.Data().begin() + static_cast<std::ptrdiff_t>(buffer.LengthBytes()));
}

TEST(TransformSerialization, OnlyComponentsThatMovedAreQueuedAndWritten) {
    TransformSerialization codec(7);
    codec.SetPosition({1, 0, 0.0005f});
    codec.SetRotation({0, 0, 0, 1});
    ASSERT_TRUE(codec.PreMath());
    BitOrvane buffer;
    codec.Serrialize(buffer);
    // After the id 7, the flags 41 are position X (1) and rotation W (64). Z moved by only 0.0005
    // and is left out.
    EXPECT_EQ(hexOf(written(buffer)), "07 00 00 00 41 00 00 80 3F 00 00 80 3F");

    EXPECT_FALSE(codec.PreMath());  // nothing moved since
    BitOrvane empty;
    codec.Serrialize(empty);
    // With nothing queued not even the id is written.
    EXPECT_EQ(empty.LengthBits(), 0u);
}

TEST(TransformSerialization, FullFormsWriteAllSevenFloats) {
    TransformSerialization codec(2);
    codec.SetPosition({1, 2, 3});
    codec.SetRotation({0, 0, 0, 1});
    const char* full =
        "02 00 00 00 7F 00 00 80 3F 00 00 00 40 00 00 40 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F";
    BitOrvane direct;
    codec.FullSerialize(direct);
    EXPECT_EQ(hexOf(written(direct)), full);
    codec.MarkFullUpdate();
    BitOrvane marked;
    codec.Serrialize(marked);
    EXPECT_EQ(hexOf(written(marked)), full);
}

TEST(TransformSerialization, ReadingTakesOneFloatPerFlagIntoLocalAndRemote) {
    TransformSerialization sender(9);
    sender.SetPosition({0, 5, 0});
    sender.SetRotation({0, 0, 0.5f, 0});
    sender.PreMath();
    BitOrvane buffer;
    sender.Serrialize(buffer);

    TransformSerialization receiver(0);
    // Gives the unflagged X and Z a known value, so that the merge with the received Y shows.
    receiver.FullSetPosition({1, 1, 1});
    BitOrvane reader(buffer.Data());
    // Deserialize starts at the flags, so the caller has to take the id off first.
    receiver.NetId = reader.ReadInt();
    receiver.Deserialize(reader);
    EXPECT_EQ(receiver.NetId, 9);
    EXPECT_TRUE(receiver.ApplyVector3().Equals({1, 5, 1}));
    EXPECT_TRUE(receiver.RemoteVector3().Equals({1, 5, 1}));
    EXPECT_TRUE(receiver.RemoteQuaternion().Equals({0, 0, 0.5f, 0}));
}

TEST(TransformSerialization, AReadThatRunsOutOfBytesThrows) {
    TransformSerialization receiver(0);
    // 7F announces seven floats, but only one follows.
    BitOrvane reader(hex("7F 00 00 80 3F"));
    EXPECT_THROW(receiver.Deserialize(reader), DecodeError);
}

}  // namespace
}  // namespace netclient::testing
