/*
 * Feeds hand-written wire bytes to the contract decoder and checks what it tolerates and what it
 * rejects. Unknown fields and unnamed enumeration values that fit a byte pass, while broken
 * framing, invalid text and values beyond a byte raise a DecodeError. The malformed cases run from
 * one table, each wrapped by decoding so that it executes inside the try block.
 */
#include <functional>
#include <string>

#include <google/protobuf/stubs/logging.h>

#include <gtest/gtest.h>

#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessChat.h"
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "tests/netclient/HexBytes.h"

namespace netclient {
namespace {

using namespace InternalMessages;
using testing::hex;

TEST(ContractDecoding, UnknownFieldsAreSkipped) {
    // Field 15 as a varint, field 20 length-delimited and field 21 as fixed32, around known fields.
    InstanceInfo info =
        BaseMessage::Deserialize<InstanceInfo>(hex("78 01 20 2A A2 01 02 00 00 AD 01 01 02 03 04 40 07"));
    // The pair 20 2A is field 4 with 42 and 40 07 is field 8 with 7; finding both shows that each
    // unknown field was skipped by its exact length.
    EXPECT_EQ(info.Id, 42);
    EXPECT_EQ(info.Owner, 7);
    EXPECT_FALSE(info.Name.has_value());
}

TEST(ContractDecoding, AbsentBytesGiveAnAbsentResult) {
    std::optional<Bytes> none;
    // Absent input is not the same as empty input, which decodes to a contract of defaults.
    EXPECT_FALSE(BaseMessage::Deserialize<MessRouteNetEntity>(none).has_value());
    std::optional<Bytes> some = hex("08 05");
    auto route = BaseMessage::Deserialize<MessRouteNetEntity>(some);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->NetId, 5);
}

// The type-erased decode function lets one table cover several contract types.
struct BadInput {
    const char* name;
    std::function<void()> decode;
    const char* message;
};

template <class T>
std::function<void()> decoding(const char* bytes) {
    // Captures only the pointer, so the text must outlive the function; the string literals in the
    // table do.
    return [bytes] { BaseMessage::Deserialize<T>(hex(bytes)); };
}

TEST(ContractDecoding, MalformedInputRaisesADecodeError) {
    // The library reports invalid text on its own log; keep the test output quiet.
    google::protobuf::LogSilencer quiet;
    // Broken framing is reported under the outermost contract, a range error under the contract
    // that owns the field. The bytes 80 80 04 encode 4 * 128 * 128 = 65536.
    const BadInput cases[] = {
        {"cut inside a varint", decoding<MessRouteNetEntity>("08 AC"), "MessRouteNetEntity does not decode"},
        {"length beyond the end", decoding<InstanceInfo>("0A 05 41 42"), "InstanceInfo does not decode"},
        {"varint longer than ten bytes", decoding<InstanceInfo>("10 FF FF FF FF FF FF FF FF FF FF 01"),
         "InstanceInfo does not decode"},
        {"field number zero", decoding<InstanceInfo>("00 01"), "InstanceInfo does not decode"},
        {"reserved wire type", decoding<InstanceInfo>("0E 01"), "InstanceInfo does not decode"},
        {"stray end of group", decoding<InstanceInfo>("0C"), "InstanceInfo does not decode"},
        {"text that is not UTF-8", decoding<InstanceInfo>("0A 02 C3 28"), "InstanceInfo does not decode"},
        {"cut inside a nested contract", decoding<ChatMessage>("3A 04 0A 05 61 62"), "ChatMessage does not decode"},
        {"byte field above 255", decoding<InstanceInfo>("28 80 02"),
         "InstanceInfo.FrameRate is out of the byte range: 256"},
        {"enumeration above 255", decoding<MessChat>("08 AC 02"), "MessChat.Type is out of the byte range: 300"},
        {"byte field out of range in a nested contract", decoding<MessInstanceSync>("0A 08 42 06 0A 04 08 80 80 04"),
         "NetVarContainer.Id is out of the byte range: 65536"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        // Only DecodeError is caught; another exception type escapes and fails the test.
        try {
            c.decode();
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(ContractDecoding, UnknownEnumerationValuesWithinAByteAreKept) {
    ChatMessage message = BaseMessage::Deserialize<ChatMessage>(hex("28 09"));
    EXPECT_EQ(static_cast<int>(message.ChannelType), 9);
}

}  // namespace
}  // namespace netclient
