/*
 * Follows transform records from own entities through the codec to the network, and from received
 * payloads to the entities they name. A payload is a two-byte little-endian count, that many bytes
 * of serialized frame, and slack a reader must ignore. Sending gathers the changed own entities
 * into as few frames as the count allows. Receiving stores a record as the entity's Candidate,
 * which the next network frame applies and clears.
 */
#include <algorithm>
#include <set>

#include "netclient/frames/Frame.h"
#include "netclient/frames/TransformFrameCodec.h"
#include "netclient/messaging/DataMessage.h"
#include "tests/netclient/entities/EntityFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;

class TransformFrames : public EntityFixture {
protected:
    // One network frame of the pump (the room runs 10 frames a second).
    void networkFrame() { connection().EngineCalls.Tick(0.11f); }

    // A server frame: the count and the frame's bytes, with slack behind them as a client writes it.
    static Bytes payloadOf(NetEntities::Frame frame) { return TransformFrameCodec::Write(frame.Serialize()).Data(); }
    // Fills in PositionX alone; the other values keep their defaults, whatever flags the code
    // carries.
    static NetEntities::EntityFrameData record(std::int32_t netId, TransformDataType code, float x) {
        NetEntities::EntityFrameData data;
        data.NetId = netId;
        data.Code = code;
        data.PositionX = x;
        return data;
    }
};

TEST_F(TransformFrames, AnOwnEntitysChangesGoOutInOneFrameFollowedByFourZeroBytes) {
    auto own = ownEntity(5);
    own->transform.Position = {1, 0, 0};
    networkFrame();
    const SentMessage& sent = onlySent();
    // 1E 00 counts 30 frame bytes: 12 1C opens a record of 28 bytes, which holds id 5, code 129
    // (position X 1 plus scale 128) and four floats of 1. The 24 00 before it is 36: 2 count
    // bytes, 30 frame bytes and 4 zeros.
    EXPECT_EQ(hexOf(sent.bytes),
              "D6 00 24 00 1E 00 12 1C 50 05 58 81 01 65 00 00 80 3F 9D 01 00 00 80 3F A5 01 00 00 80 3F AD 01 00 "
              "00 80 3F 00 00 00 00");
    EXPECT_EQ(sent.method, DeliveryMethod::UnreliableSequenced);
    EXPECT_EQ(sent.channel, 0);

    // Emptied so that the check below sees only what the second network frame sends.
    network->sent.clear();
    networkFrame();  // still: nothing to send
    EXPECT_TRUE(network->sent.empty());
}

TEST(TransformFrameCodec, AFrameOfMoreThanFourBytesIsFollowedByExactlyFourZeroBytes) {
    // The storage holds the count and the bytes plus 4, and at least the 6 bytes of the count's own growth.
    struct Case {
        std::size_t frameBytes;
        std::size_t storage;
    };
    for (const Case& c :
         {Case{1, 6}, Case{4, 6}, Case{5, 11}, Case{6, 12}, Case{7, 13}, Case{61, 67}, Case{1000, 1006}}) {
        SCOPED_TRACE(c.frameBytes);
        // The fill is not zero, so frame bytes cannot pass for the zeros behind them.
        const Bytes frame(c.frameBytes, 0x5A);
        const Bytes storage = TransformFrameCodec::Write(frame).Data();
        // Four bytes fill the first 6 exactly and leave no slack. Five need 7, which forces growth
        // to 7 + 4 = 11.
        ASSERT_EQ(storage.size(), c.storage);
        EXPECT_TRUE(std::all_of(storage.begin() + 2 + static_cast<std::ptrdiff_t>(c.frameBytes), storage.end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(TransformFrames, TheRecordsOfAllOwnEntitiesShareOneFrameAndCopiesAreNeverSent) {
    auto first = ownEntity(5);
    auto second = ownEntity(6);
    announce(7, kOther);
    first->transform.Position = {1, 0, 0};
    second->transform.Position = {2, 0, 0};
    // The copy moves as well, so its absence from the frame is due to its owner and not to a lack
    // of change.
    manager().GetById(7)->transform.Position = {3, 0, 0};
    manager().SendTransforms();
    const SentMessage& sent = onlySent();
    const NetEntities::Frame frame =
        TransformFrameCodec::Read(std::span<const std::uint8_t>(sent.bytes).subspan(DataMessage::kHeaderSize));
    ASSERT_EQ(frame.Entities.size(), 2u);
    EXPECT_EQ(frame.Entities[0].NetId, 5);
    EXPECT_EQ(frame.Entities[1].NetId, 6);
    EXPECT_EQ(frame.Entities[1].PositionX, 2);
    EXPECT_EQ(frame.FrameId, 0u);
}

TEST_F(TransformFrames, AFrameTooLongForItsCountGoesInParts) {
    // 600 records of about 61 bytes make some 36,600 bytes, more than the 32,767 a signed 16-bit
    // count can hold, but less than two full parts.
    constexpr std::int32_t kEntities = 600;  // about 61 bytes each when every component is sent
    for (std::int32_t id = 1; id <= kEntities; ++id) {
        auto entity = ownEntity(id);
        entity->transform.Position = {1.5f, 2.5f, 3.5f};
        entity->transform.Rotation = {0.1f, 0.2f, 0.3f, 0.9f};
        entity->transform.Scale = {2, 2, 2};
    }
    manager().SendTransforms();
    ASSERT_EQ(network->sent.size(), 2u);
    std::set<std::int32_t> ids;
    for (const SentMessage& sent : network->sent) {
        const auto payload = std::span<const std::uint8_t>(sent.bytes).subspan(DataMessage::kHeaderSize);
        // Read as signed on purpose: a part that outgrew the count would show up here as negative.
        const auto count = static_cast<std::int16_t>(payload[0] | payload[1] << 8);
        EXPECT_GT(count, 0);
        for (const auto& entity : TransformFrameCodec::Read(payload).Entities) ids.insert(entity.NetId);
    }
    // The parts together must name every entity; a record lost at the split would leave the set
    // short.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kEntities));
}

TEST_F(TransformFrames, TheLastReceivedRecordOfAnEntityIsItsCandidate) {
    announce(40, kOther);
    auto entity = manager().GetById(40);
    NetEntities::Frame frame;
    // Id 40 comes twice within one frame and again in the next, so both orders of arrival are
    // covered: the later record wins each time.
    frame.Entities = {record(40, TransformDataType::PositionX, 1), record(99, TransformDataType::PositionX, 5),
                      record(40, TransformDataType::PositionX, 2)};
    receiveFrame(payloadOf(frame));
    frame.Entities = {record(40, TransformDataType::PositionX, 3)};
    receiveFrame(payloadOf(frame));
    ASSERT_TRUE(entity->transform.Candidate.has_value());
    EXPECT_EQ(entity->transform.Candidate->PositionX, 3);
    EXPECT_EQ(manager().Count(), 1u);  // the unknown id is skipped

    // Set after the records came in, to show that applying the candidate replaces X alone and
    // keeps Y and Z.
    entity->transform.Position = {7, 8, 9};
    networkFrame();
    EXPECT_FALSE(entity->transform.Candidate.has_value());
    EXPECT_TRUE(entity->transform.Position.Equals({3, 8, 9}));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TransformFrames, DamagedFramesAreDroppedWithoutReadingPastThem) {
    struct Case {
        const char* payload;
        const char* error;
    };
    // In the last case the count of 2 covers only 12 05, a record that claims 5 bytes. The zeros
    // behind it lie outside the frame and must not be used to complete it.
    const Case cases[] = {
        {"", "transform frame shorter than its length"},
        {"05", "transform frame shorter than its length"},
        {"FF FF 00", "transform frame with a negative length: -1"},
        {"05 00 12 03", "transform frame of 5 bytes cut to 2"},
        {"02 00 12 05 00 00", "Frame does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // The comparison covers the whole log, so an entry left from the case before would fail
        // this one.
        log.entries.clear();
        receiveFrame(hex(c.payload));
        EXPECT_EQ(log.entries,
                  (std::vector<LogEntry>{{'E', "NetworkCore", std::string("incoming message dropped: ") + c.error}}));
    }
    log.entries.clear();
    receiveFrame(hex("00 00 FF FF FF"));  // an empty frame: what follows its count is not read
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace netclient::testing
