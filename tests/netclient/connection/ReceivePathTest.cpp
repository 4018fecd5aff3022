#include <limits>

#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/testing/FakeCipher.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using ReceivePath = ConnectionFixture;

struct Incoming {
    int code;
    std::string data;
};

// Starts from an accepted connection, so the cipher is ready, and collects user messages. Absent
// data is stored as the word "absent" because empty data would give an empty string and hide the
// difference.
class ReceivePathMessages : public ConnectionFixture {
protected:
    ReceivePathMessages() {
        accepted();
        connection().Events.OnOrvaneIncommingMessage.Subscribe(
            [this](std::uint8_t code, const std::optional<Bytes>& data) {
                incoming.push_back({code, data ? hexOf(*data) : "absent"});
            });
    }
    std::vector<Incoming> incoming;
};

TEST_F(ReceivePathMessages, UserMessagesCarryTheirCodeAndData) {
    network->queueData(hex("00 07 02 00 41 42"));
    network->queueData(hex("00 07 00 00"));
    // Bytes after the announced data are not part of it.
    network->queueData(hex("00 08 01 00 41 42"));
    // One Tick reads the whole queue, in the order the messages were queued.
    connection().EngineCalls.Tick(0);
    ASSERT_EQ(incoming.size(), 3u);
    EXPECT_EQ(incoming[0].code, 7);
    EXPECT_EQ(incoming[0].data, "41 42");
    EXPECT_EQ(incoming[1].data, "absent");
    EXPECT_EQ(incoming[2].data, "41");
}

TEST_F(ReceivePathMessages, EncryptedChannelIsOpenedWithTheCipher) {
    // The cipher covers the whole message, header included, so the code 7 can be read only after
    // decryption. Channel 5 is what marks a message as encrypted.
    network->queueData(FakeCipher().Encrypt(hex("00 07 01 00 41")), 5);
    network->queueData(hex("00 09 00 00"), 5);  // not sealed: dropped
    connection().EngineCalls.Tick(0);
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming[0].code, 7);
    EXPECT_EQ(incoming[0].data, "41");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ReceivePath, EncryptedMessageBeforeAnyCipherIsDropped) {
    connection().Connect(Bytes{});
    int messages = 0;
    connection().Events.OnOrvaneIncommingMessage.Subscribe(
        [&](std::uint8_t, const std::optional<Bytes>&) { ++messages; });
    // The link exists here, but the cipher comes only with the server's acceptance, so this
    // message cannot be opened even though it is properly sealed.
    network->queueData(FakeCipher().Encrypt(hex("00 07 00 00")), 5);
    connection().EngineCalls.Tick(0);
    EXPECT_EQ(messages, 0);
}

TEST_F(ReceivePathMessages, MessagesShorterThanTheyClaimAreLoggedAndDropped) {
    // No header, a length field cut in half, and two data bytes where three are announced. All
    // three go through the same connection, so a bad message must not stop the reading of later
    // ones.
    for (const char* bytes : {"", "00 07 02", "00 07 03 00 41 42"}) {
        SCOPED_TRACE(bytes);
        log.entries.clear();
        network->queueData(hex(bytes));
        connection().EngineCalls.Tick(0);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].level, 'E');
        EXPECT_EQ(log.entries[0].publisher, "NetworkCore");
    }
    EXPECT_TRUE(incoming.empty());
}

// None of these may reach the user message event or the log. The first has fewer bytes than a
// header, so parsing it as an ordinary message would log an error.
TEST_F(ReceivePathMessages, TransformFramesAndUnknownCodesAreNotMisread) {
    network->queueData(hex("D6 00 00"));        // an empty frame: no header after the code
    network->queueData(hex("FA 0B 00 00"));     // error code 250: not read
    network->queueData(hex("63 00 01 00 05"));  // a code nobody uses
    connection().EngineCalls.Tick(0);
    EXPECT_TRUE(incoming.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ReceivePathMessages, EnteringAnInstanceSetsItAndItsFrameRateThenConfirmsOnce) {
    InstanceInfo info;
    info.Id = 4;
    info.Name = "Room";
    info.FrameRate = 25;
    std::vector<std::size_t> sentDuringEvent;
    connection().Events.OnOrvaneEnterInInstance.Subscribe([&](const InstanceInfo& entered) {
        EXPECT_EQ(entered.Id, 4);
        EXPECT_EQ(connection().Api.Instances.Current->Name, "Room");
        sentDuringEvent.push_back(network->sent.size());
    });
    receive(InternalMessageCodes::enterInInstance, info.Serialize());
    // Nothing had been sent when the handler ran, so the confirmation goes out after the event.
    // The instance must already be current by then, since the handler reads it.
    EXPECT_EQ(sentDuringEvent, std::vector<std::size_t>{0});
    EXPECT_EQ(config.FrameRate(), 25);
    // One second divided by 25 frames gives 0.04 s.
    EXPECT_FLOAT_EQ(config.frameTime, 0.04f);
    const SentMessage& confirm = onlySent();
    EXPECT_EQ(hexOf(confirm.bytes), "C7 00 00 00");
    EXPECT_EQ(confirm.method, transport::DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(confirm.channel, 0);
}

TEST_F(ReceivePathMessages, RoomWithoutAFrameRateStopsTheNetworkFrames) {
    InstanceInfo info;
    info.Id = 4;
    receive(InternalMessageCodes::enterInInstance, info.Serialize());
    EXPECT_EQ(config.FrameRate(), 0);
    EXPECT_EQ(config.frameTime, std::numeric_limits<float>::infinity());
}

TEST_F(ReceivePathMessages, OwnerChangeReadsFourLittleEndianBytes) {
    enterInstance(4);
    std::vector<int> owners;
    connection().Events.OnChangeOwner.Subscribe([&](std::int32_t owner) { owners.push_back(owner); });
    receive(InternalMessageCodes::instanceChangeOwner, hex("05 00 00 00"));
    EXPECT_EQ(connection().Api.Instances.Current->Owner, 5);
    EXPECT_EQ(owners, std::vector<int>{5});

    // Two bytes are too short for the owner id, so the change is logged and the handler is not
    // called again.
    receive(InternalMessageCodes::instanceChangeOwner, hex("05 00"));
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(owners.size(), 1u);
}

TEST_F(ReceivePathMessages, OwnerChangeOutsideAnInstanceIsIgnored) {
    int changes = 0;
    connection().Events.OnChangeOwner.Subscribe([&](std::int32_t) { ++changes; });
    receive(InternalMessageCodes::instanceChangeOwner, hex("05 00 00 00"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'W', "Instances", "Owner change ignored outside an instance"}}));
}

TEST_F(ReceivePathMessages, InstanceListPassesEntriesOrAbsentWhenEmpty) {
    std::vector<std::string> lists;
    connection().Events.OnOrvaneInstancesList.Subscribe([&](const std::optional<std::vector<InstanceInfo>>& list) {
        lists.push_back(list ? std::to_string(list->size()) + " from " + std::to_string(list->front().Id) : "absent");
    });
    InternalMessages::MessInstancesList list;
    list.Instances.resize(2);
    list.Instances[0].Id = 3;
    list.Instances[1].Id = 9;
    receive(InternalMessageCodes::instanceList, list.Serialize());
    // Zero bytes decode to a list without entries, and handlers get that as absent, not as an
    // empty vector. The handler above relies on this when it calls front().
    receive(InternalMessageCodes::instanceList, Bytes{});
    EXPECT_EQ(lists, (std::vector<std::string>{"2 from 3", "absent"}));
}

TEST_F(ReceivePathMessages, ChatMessagesAreDecodedEvenWithoutListeners) {
    // The length byte announces five characters and one follows. The error appears although nobody
    // has subscribed yet, so decoding cannot be skipped when there are no listeners.
    receive(InternalMessageCodes::ChatSystem, hex("22 05 41"));  // Text cut short
    EXPECT_EQ(log.entries.size(), 1u);

    std::vector<std::string> lines;
    connection().Api.Chat.OnChatMessage.Subscribe([&](const InternalMessages::ChatMessage& message) {
        lines.push_back(message.SenderName.value_or("?") + ": " + message.Text.value_or(""));
    });
    InternalMessages::ChatMessage line;
    line.SenderName = "Ann";
    line.Text = "hello";
    receive(InternalMessageCodes::ChatSystem, line.Serialize());
    EXPECT_EQ(lines, std::vector<std::string>{"Ann: hello"});
}

}  // namespace
}  // namespace netclient::testing
