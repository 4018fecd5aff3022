#include <stdexcept>

#include <gtest/gtest.h>

#include "netclient/common/Event.h"
#include "netclient/connection/ConnectHail.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messaging/DataMessage.h"
#include "tests/netclient/HexBytes.h"

namespace netclient::testing {
namespace {

TEST(ConnectHailBytes, ModeLengthPayload) {
    EXPECT_EQ(hexOf(ConnectHail::Encode(ConnectHail::kConnect, hex("01 02 03"))), "00 03 00 01 02 03");
    EXPECT_EQ(hexOf(ConnectHail::Encode(ConnectHail::kRegistration, std::nullopt)), "01 00 00");
    EXPECT_EQ(hexOf(ConnectHail::Encode(ConnectHail::kConnect, Bytes{})), "00 00 00");
    EXPECT_THROW(ConnectHail::Encode(ConnectHail::kConnect, Bytes(65536)), std::length_error);

    // The announced length is 2, so the trailing FF is ignored. A length of 0 reads back as an
    // absent payload, so an empty payload and an absent one cannot be told apart after decoding.
    const ConnectHail read = ConnectHail::Decode(hex("00 02 00 0A 0B FF"));
    EXPECT_EQ(read.mode, ConnectHail::kConnect);
    EXPECT_EQ(read.payload, hex("0A 0B"));
    EXPECT_FALSE(ConnectHail::Decode(hex("01 00 00")).payload.has_value());
    // In order: nothing at all, half a length field, two payload bytes where three are announced,
    // and a mode other than 0 or 1.
    for (const char* bad : {"", "00 01", "00 03 00 01 02", "02 00 00"}) {
        EXPECT_THROW(ConnectHail::Decode(hex(bad)), DecodeError) << bad;
    }
}

TEST(ServerHailBits, AcceptedAndRefusedHailsRoundTrip) {
    // Accept bit, then id 7 shifted by one bit, length 2 and the payload, all unaligned.
    const Bytes accepted = ServerHail::Accept(7, hex("AA BB"));
    // AA shifted by one bit is 0x154, so 54 is written and the 1 carries over. BB becomes 0x176
    // plus that carry, giving 77 and then 01.
    EXPECT_EQ(hexOf(Bytes(accepted.begin(), accepted.begin() + 9)), "0F 00 00 00 04 00 54 77 01");
    const ServerHail in = ServerHail::Read(accepted);
    EXPECT_TRUE(in.accepted);
    EXPECT_EQ(in.clientId, 7);
    EXPECT_EQ(in.payload, hex("AA BB"));
    EXPECT_FALSE(ServerHail::Read(ServerHail::Accept(-2, std::nullopt)).payload.has_value());
    EXPECT_EQ(ServerHail::Read(ServerHail::Accept(-2, std::nullopt)).clientId, -2);

    const ServerHail refused = ServerHail::Read(ServerHail::Refuse(12, "Сервер полон"));
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.code, 12);
    EXPECT_EQ(refused.message, "Сервер полон");
}

TEST(ServerHailBits, CutShortHailsRaiseDecodeErrors) {
    // The third input is accepted with id 0, but its shifted length bits read as 256 with less
    // than a byte left. The last one is a refusal that stops after its first byte.
    for (const char* bad : {"", "01 02", "01 00 00 00 00 02 00", "00"}) {
        EXPECT_THROW(ServerHail::Read(hex(bad)), DecodeError) << bad;
    }
}

TEST(ServerHailBits, CipherKeyTextRepeatsTheId) {
    EXPECT_EQ(cipherKeyText(7, "OrvaneNetwork"), "7OrvaneNetwork7");
    EXPECT_EQ(cipherKeyText(-12, "App"), "-12App-12");
}

TEST(DataMessageHeader, EncodeAndParse) {
    EXPECT_EQ(hexOf(DataMessage::Encode(0, 1, hex("0A 0B 0C"))), "00 01 03 00 0A 0B 0C");
    EXPECT_THROW(DataMessage::Encode(0, 1, Bytes(65536)), std::length_error);
    const DataMessage parsed = DataMessage::Parse(hex("CA 03 01 00 41 42"));
    EXPECT_EQ(parsed.internalCode, 202);
    EXPECT_EQ(parsed.externalCode, 3);
    EXPECT_EQ(parsed.data, hex("41"));
    EXPECT_FALSE(DataMessage::Parse(hex("00 07 00 00")).data.has_value());
    for (const char* bad : {"", "00 07 01", "00 07 02 00 41"}) {
        EXPECT_THROW(DataMessage::Parse(hex(bad)), DecodeError) << bad;
    }
}

TEST(EventList, HandlersMayUnsubscribeWhileRaised) {
    Event<int> event;
    EXPECT_FALSE(event.HasHandlers());
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and given its real id
    // before the first raise.
    Event<int>::Subscription second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);  // the raise in progress still calls it
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_TRUE(event.HasHandlers());
    event.Raise(1);
    // The first handler unsubscribes the same id again here, and the repeat must be harmless.
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
}

}  // namespace
}  // namespace netclient::testing
