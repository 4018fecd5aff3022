#include "netclient/bits/BitOrvane.h"
#include "netclient/testing/FakeCipher.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using transport::DeliveryMethod;
using SendPath = ConnectionFixture;

TEST_F(SendPath, DeliveryTypesMapToPeerMethods) {
    struct Case {
        OrvaneDeliveryType type;
        DeliveryMethod method;
    };
    // The last value matches none of the five types above it and must fall back to plain
    // unreliable delivery.
    const Case cases[] = {{OrvaneDeliveryType::reliable, DeliveryMethod::ReliableUnordered},
                          {OrvaneDeliveryType::unreliable, DeliveryMethod::Unreliable},
                          {OrvaneDeliveryType::unreliableNewest, DeliveryMethod::UnreliableSequenced},
                          {OrvaneDeliveryType::reliableNewest, DeliveryMethod::ReliableSequenced},
                          {OrvaneDeliveryType::reliableOrdered, DeliveryMethod::ReliableOrdered},
                          {static_cast<OrvaneDeliveryType>(15), DeliveryMethod::Unreliable}};
    OrvaneConnection& made = accepted();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        network->sent.clear();
        made.Api.Send.SendMessageToServer(1, hex("0A 0B 0C"), c.type, false, 0);
        const SentMessage& sent = onlySent();
        EXPECT_EQ(hexOf(sent.bytes), "00 01 03 00 0A 0B 0C");
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.channel, 0);
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SendPath, EncryptedSendsGoReliableOrderedOnChannelFive) {
    OrvaneConnection& made = accepted();
    // The caller asks for unreliable delivery on channel 0, and both choices are replaced.
    // Decrypting gives back the complete message, so the header is hidden along with the data.
    made.Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::unreliable, true, 0);
    const SentMessage& sent = onlySent();
    EXPECT_EQ(sent.method, DeliveryMethod::ReliableOrdered);
    EXPECT_EQ(sent.channel, 5);
    EXPECT_EQ(FakeCipher().Decrypt(sent.bytes), hex("00 01 01 00 0A"));
}

TEST_F(SendPath, AskingForChannelFiveLogsAndStillSendsInClear) {
    OrvaneConnection& made = accepted();
    made.Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::reliableOrdered, false, 5);
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "Sender", "Channel 5 is reserved. Use another channel"}}));
    const SentMessage& sent = onlySent();
    EXPECT_EQ(hexOf(sent.bytes), "00 01 01 00 0A");
    EXPECT_EQ(sent.channel, 5);
}

TEST_F(SendPath, PeerRefusalOfAChannelIsDroppedSilently) {
    OrvaneConnection& made = accepted();
    // The two sends differ only in delivery type. Channel 20 is refused for the unordered method
    // and accepted for the ordered one, and the refusal leaves neither a message nor a log entry.
    made.Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::reliable, false, 20);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_TRUE(log.entries.empty());
    made.Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::reliableOrdered, false, 20);
    EXPECT_EQ(onlySent().channel, 20);
}

TEST_F(SendPath, FailedSendsNameTheFirstMissingPiece) {
    // Never connected.
    connection().Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::reliable, false, 0);
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'E', "SendMessageToServer", "_connection.NetworkCore.netConnection == null"}}));

    // Asked for, not yet accepted: a link but no cipher.
    connection().Connect(Bytes{});
    log.entries.clear();
    connection().Api.Send.SendMessageToServer(1, hex("0A"), OrvaneDeliveryType::reliable, true, 0);
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'E', "SendMessageToServer", "_connection.NetworkCore.key == null"}}));

    log.entries.clear();
    connection().Api.Send.SendMessageToServer(1, std::nullopt, OrvaneDeliveryType::reliable, false, 0);
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "SendMessageToServer", "data == null"}}));

    log.entries.clear();
    connection().Api.Send.SendMessageToServer(1, static_cast<INetworkSerrializeble*>(nullptr),
                                              OrvaneDeliveryType::reliable, false, 0);
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "SendMessageToServer", "message cannot be empty"}}));
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(SendPath, DataBeyondSixteenBitsIsRefusedNeverWrapped) {
    OrvaneConnection& made = accepted();
    // 65536 needs 17 bits. Cut to the 16-bit length field it would read as 0, and the receiver
    // would take the message for an empty one.
    made.Api.Send.SendMessageToServer(1, Bytes(65536, 0x11), OrvaneDeliveryType::reliableOrdered, false, 0);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "SendMessageToServer", "data is longer than 65535 bytes"}}));

    // The largest size allowed: its length is written as FF FF, and the four header bytes bring
    // the total to 65539.
    made.Api.Send.SendMessageToServer(1, Bytes(65535, 0x11), OrvaneDeliveryType::reliableOrdered, false, 0);
    const SentMessage& sent = onlySent();
    EXPECT_EQ(sent.bytes.size(), 65539u);
    EXPECT_EQ(hexOf(Bytes(sent.bytes.begin(), sent.bytes.begin() + 4)), "00 01 FF FF");
}

TEST_F(SendPath, MessagesGoAsTheirSerializedBytes) {
    OrvaneConnection& made = accepted();
    BitOrvane line;
    // The text takes four bytes, a length of 3 and then the letters. The message still announces
    // eight, because the writer's whole buffer is sent, including four unused zero bytes.
    line.WriteValue(std::string_view("Bob"));
    made.Api.Send.SendMessageToServer(1, &line, OrvaneDeliveryType::reliable, false, 0);
    // The writer's slack goes on the wire.
    EXPECT_EQ(hexOf(onlySent().bytes), "00 01 08 00 03 42 6F 62 00 00 00 00");
}

TEST_F(SendPath, InstanceMessagesNeedPresentData) {
    OrvaneConnection& made = accepted();
    made.Api.Send.SendMessageToInstance(7, std::nullopt, OrvaneDeliveryType::reliable);
    EXPECT_EQ(log.entries,
              (std::vector<LogEntry>{{'E', "SendMessageToServer", "data cannot be null, use Array.Empty<byte>()"}}));
    EXPECT_TRUE(network->sent.empty());

    made.Api.Send.SendMessageToInstance(7, Bytes{}, OrvaneDeliveryType::reliable);
    EXPECT_EQ(hexOf(onlySent().bytes), "01 07 00 00");

    network->sent.clear();
    made.Api.Send.SendMessageToInstance(7, static_cast<INetworkSerrializeble*>(nullptr), OrvaneDeliveryType::reliable,
                                        false, 0);
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(SendPath, EntityMessagesWrapTheirDataInARoute) {
    OrvaneConnection& made = accepted();
    // The id 300 is written as a varint: its low seven bits, 44, with the continuation bit set
    // give AC, and the remaining 2 follows, since 2 * 128 + 44 = 300. The route is 7 bytes long,
    // which is the length in the header.
    made.Api.Send.SendMessageToNetEntity(300, 9, hex("01 02"), OrvaneDeliveryType::reliableOrdered, false, 3);
    const SentMessage& sent = onlySent();
    // MessRouteNetEntity {NetId 300, Data 01 02}.
    EXPECT_EQ(hexOf(sent.bytes), "02 09 07 00 08 AC 02 12 02 01 02");
    EXPECT_EQ(sent.channel, 3);
    network->sent.clear();
    // With a null message there is nothing to wrap, so not even an empty route is sent.
    made.Api.Send.SendMessageToNetEntity(300, 9, static_cast<INetworkSerrializeble*>(nullptr),
                                         OrvaneDeliveryType::reliable, false, 0);
    EXPECT_TRUE(network->sent.empty());
}

}  // namespace
}  // namespace netclient::testing
