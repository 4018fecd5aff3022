// Golden wire bytes of every contract, worked out by hand from the encoding rules: tag = field number * 8 + wire
// type, varints least significant group first, floats as little-endian fixed32, zero and absent fields left out.

#include <gtest/gtest.h>

#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/DropList.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessChat.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/messages/MessInternalTransform.h"
#include "netclient/messages/MessNetEntitiesFrame.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessRouteNetEntity.h"
#include "netclient/messages/MessageApproval.h"
#include "netclient/messages/MessageAuth.h"
#include "netclient/messages/NetEntityCommand.h"
#include "tests/netclient/HexBytes.h"

namespace netclient {
namespace {

using namespace InternalMessages;
using testing::hex;
using testing::hexOf;

// Encodes value, expects the golden bytes, decodes them and expects the decoded contract to encode to the same
// bytes again (so decoding kept every field). Returns the decoded contract for field checks.
template <class T>
T expectWire(T value, const char* golden) {
    // A mismatch does not stop the helper, so decoding is still checked against the golden bytes.
    EXPECT_EQ(hexOf(value.Serialize()), golden);
    T decoded = BaseMessage::Deserialize<T>(hex(golden));
    // Comparing encodings avoids the need for an equality operator on each contract.
    EXPECT_EQ(hexOf(decoded.Serialize()), golden);
    return decoded;
}

TEST(ContractEncoding, AllZeroContractsEncodeToNothing) {
    EXPECT_TRUE(InstanceInfo().Serialize().empty());
    EXPECT_TRUE(ChatMessage().Serialize().empty());
    EXPECT_TRUE(MessNetEntityInstantiate().Serialize().empty());
    EXPECT_TRUE(MessNetEntitiesFrame().Serialize().empty());
    // Empty input is valid and leaves the fields at their defaults, the counterpart of the empty
    // encodings above.
    InstanceInfo decoded = BaseMessage::Deserialize<InstanceInfo>(Bytes{});
    EXPECT_FALSE(decoded.Name.has_value());
    EXPECT_FALSE(decoded.CustomData.has_value());
    EXPECT_EQ(decoded.Id, 0);
    EXPECT_FALSE(decoded.Password);
}

TEST(ContractEncoding, RouteNetEntity) {
    MessRouteNetEntity route;
    // 300 is 2 * 128 + 44: the low group 44 gets the continuation bit and becomes AC, then 02
    // follows.
    route.NetId = 300;
    expectWire(route, "08 AC 02");
    route.Data = Bytes{1, 2};
    route.NewestId = 7;
    MessRouteNetEntity decoded = expectWire(route, "08 AC 02 12 02 01 02 18 07");
    EXPECT_EQ(decoded.Data, (Bytes{1, 2}));
    EXPECT_EQ(decoded.NewestId, 7);
}

TEST(ContractEncoding, PresentEmptyBytesAndTextsAreWrittenWithLengthZero) {
    MessRouteNetEntity route;
    // Assigning an empty buffer makes the field present. It must be written as 12 00, because
    // leaving it out would make the receiver see an absent field.
    route.Data = Bytes{};
    MessRouteNetEntity decoded = expectWire(route, "12 00");
    ASSERT_TRUE(decoded.Data.has_value());
    EXPECT_TRUE(decoded.Data->empty());

    MessInstanceEnter enter;
    enter.Password = "";
    MessInstanceEnter decodedEnter = expectWire(enter, "12 00");
    EXPECT_EQ(decodedEnter.Password, std::optional<std::string>(""));
    EXPECT_FALSE(decodedEnter.Data.has_value());
}

TEST(ContractEncoding, NegativeIntsTakeTenBytes) {
    MessNetEntityDestroy destroy;
    // A negative value is sign-extended to 64 bits. Groups of seven bits give nine bytes FF, which
    // cover 63 bits, and a final 01 for the last one.
    destroy.NetId = -1;
    EXPECT_EQ(expectWire(destroy, "08 FF FF FF FF FF FF FF FF FF 01").NetId, -1);
}

TEST(ContractEncoding, InstanceInfoEveryField) {
    InstanceInfo info;
    info.Name = "Room";
    info.Clients = 3;
    info.MaxClients = 8;
    info.Id = 42;
    info.FrameRate = 25;
    info.Type = 2;
    info.CustomData = Bytes{0xFF};
    info.Owner = 7;
    info.Password = true;
    // Fields appear in ascending number order. For example, 28 is 5 * 8 + 0, the tag of FrameRate,
    // followed by 19, which is 25.
    InstanceInfo decoded = expectWire(info, "0A 04 52 6F 6F 6D 10 03 18 08 20 2A 28 19 30 02 3A 01 FF 40 07 48 01");
    EXPECT_EQ(decoded.Name, std::optional<std::string>("Room"));
    EXPECT_EQ(decoded.FrameRate, 25);
    EXPECT_TRUE(decoded.Password);
}

TEST(ContractEncoding, ChatLineWithEnumeration) {
    MessChat chat;
    // The enumeration travels as its number, 20, seen as 14 after the tag 08.
    chat.Type = ChatMessageType::privateMessage;
    chat.Recipient = 5;
    chat.Text = "";
    chat.Name = "Bob";
    MessChat decoded = expectWire(chat, "08 14 10 05 1A 00 2A 03 42 6F 62");
    EXPECT_EQ(decoded.Type, ChatMessageType::privateMessage);
}

TEST(ContractEncoding, ChatMessageWithChannelInfoAndUnpackedLists) {
    ChatMessage message;
    message.ChannelId = 1;
    message.Sender = 2;
    message.Text = "hi";
    message.ChannelType = ChatChannelType::Custom;
    ChannelInfo channel;
    channel.ChannelName = "c";
    channel.MetaMessage = true;
    // Repeated elements each carry their own tag. The empty string is still written, as 22 00,
    // since dropping it would shorten the list.
    channel.PrivateMembers = {"a", ""};
    // The -2 takes ten bytes after its tag, which brings the embedded contract to 25 bytes, the 19
    // that follows 3A.
    channel.PrivateMembersIds = {1, -2};
    channel.MetaCode = ChatMetaCode::Close;
    message.ChannelInfo = channel;
    message.Time = 1700000000;
    ChatMessage decoded = expectWire(message,
                                     "08 01 10 02 22 02 68 69 28 04 "
                                     "3A 19 0A 01 63 10 01 22 01 61 22 00 28 01 28 FE FF FF FF FF FF FF FF FF 01 30 01 "
                                     "40 80 E2 CF AA 06");
    ASSERT_TRUE(decoded.ChannelInfo.has_value());
    EXPECT_EQ(decoded.ChannelInfo->PrivateMembers, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(decoded.ChannelInfo->PrivateMembersIds, (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(decoded.ChannelInfo->MetaCode, ChatMetaCode::Close);
    // SenderName was never set, so no field 3 appears between 10 02 and 22 02, and decoding leaves
    // it absent.
    EXPECT_FALSE(decoded.SenderName.has_value());
}

TEST(ContractEncoding, PresentEmptyEmbeddedContractIsWritten) {
    ChatMessage message;
    // Present but all default: the tag and a zero length keep it distinguishable from an absent
    // ChannelInfo.
    message.ChannelInfo = ChannelInfo();
    EXPECT_TRUE(expectWire(message, "3A 00").ChannelInfo.has_value());
}

TEST(ContractEncoding, ClientListEntriesAreAlwaysWritten) {
    MessClientBaseInfoList list;
    // The second entry stays all zero and is encoded as 0A 00. Skipping it as a zero value would
    // lose a client from the list.
    list.Clients.resize(2);
    list.Clients[0].Id = 1;
    list.Clients[0].Name = "a";
    MessClientBaseInfoList decoded = expectWire(list, "0A 05 08 01 12 01 61 0A 00");
    ASSERT_EQ(decoded.Clients.size(), 2u);
    EXPECT_EQ(decoded.Clients[1].Id, 0);
}

TEST(ContractEncoding, InstanceCreateAndEnter) {
    MessInstanceCreate create;
    create.Type = 1;
    create.MaxClients = 4;
    create.Name = "r";
    // The empty buffer appears as 22 00 between the name and the visibility flag.
    create.Data = Bytes{};
    create.Visible = true;
    expectWire(create, "08 01 10 04 1A 01 72 22 00 30 01");

    MessInstanceEnter enter;
    enter.Id = 7;
    enter.Password = "pw";
    expectWire(enter, "08 07 12 02 70 77");
}

TEST(ContractEncoding, InstancesListAndSyncNestContracts) {
    MessInstancesList instances;
    instances.Instances.resize(1);
    instances.Instances[0].Id = 5;
    // The outer 0A 02 announces a two-byte entry, and inside it 20 05 is field 4, the Id.
    expectWire(instances, "0A 02 20 05");

    MessInstanceSync sync;
    sync.NetEntities.resize(1);
    sync.NetEntities[0].NetID = 1;
    expectWire(sync, "0A 02 18 01");
}

TEST(ContractEncoding, NetEntityInstantiateWithPoseAndVariables) {
    MessNetEntityInstantiate entity;
    entity.Name = "Cube";
    entity.LocalId = 3;
    entity.NetID = 300;
    entity.OwnerClientId = 9;
    // Y is 0 and left out, so the vector takes ten bytes: tag 0D with 1.0 and tag 1D with -2.0.
    // The bits of 1.0, 3F800000, appear as 00 00 80 3F.
    entity.Position = OrvaneVector3(1, 0, -2);
    // Only W is non-zero, leaving tag 25 and four bytes. The identity therefore does get written,
    // unlike an all-zero rotation.
    entity.Rotation = OrvaneQuaternion(0, 0, 0, 1);
    entity.OrvaneVars = MessNetVars();
    // Adds one more nesting level: 42 0A wraps the variables, 0A 08 wraps the container, and 12 04
    // holds its four raw bytes.
    entity.OrvaneVars->Add(1, Bytes{5, 0, 0, 0});
    MessNetEntityInstantiate decoded = expectWire(entity,
                                                  "0A 04 43 75 62 65 10 03 18 AC 02 20 09 "
                                                  "32 0A 0D 00 00 80 3F 1D 00 00 00 C0 "
                                                  "3A 05 25 00 00 80 3F "
                                                  "42 0A 0A 08 08 01 12 04 05 00 00 00");
    EXPECT_TRUE(decoded.Position.Equals(OrvaneVector3(1, 0, -2)));
    EXPECT_TRUE(decoded.Rotation.Equals(OrvaneQuaternion(0, 0, 0, 1)));
    ASSERT_TRUE(decoded.OrvaneVars.has_value());
    ASSERT_EQ(decoded.OrvaneVars->Vars.size(), 1u);
    EXPECT_EQ(decoded.OrvaneVars->Vars[0].Data, (Bytes{5, 0, 0, 0}));
}

TEST(ContractEncoding, ZeroValueTypesAreLeftOutAndAnEmptySubMessageReadsAsZero) {
    // Position and Rotation have no absent state, so the untouched rotation is simply omitted,
    // whereas an optional contract that is present but empty is written.
    MessInternalTransform transform;
    transform.Position = OrvaneVector3(0, 1, 0);
    expectWire(transform, "0A 05 15 00 00 80 3F");
    // Decoded only, not passed to expectWire: both values read as zero, so encoding them again
    // would produce no bytes.
    MessInternalTransform fromEmpty = BaseMessage::Deserialize<MessInternalTransform>(hex("0A 00 12 00"));
    EXPECT_TRUE(fromEmpty.Position.IsZero());
    EXPECT_TRUE(fromEmpty.Rotation.IsZero());
}

TEST(ContractEncoding, VariablesRoutedToAnEntity) {
    MessNetVars vars;
    vars.Add(1, Bytes{5, 0, 0, 0});
    MessRouteNetEntity route;
    route.NetId = 4;
    // The variables are serialized first and carried as opaque bytes, so 12 0A is followed by
    // their own ten-byte encoding.
    route.Data = vars.Serialize();
    expectWire(route, "08 04 12 0A 0A 08 08 01 12 04 05 00 00 00");
    NetVarContainer container;
    // The largest value in the byte range still needs two varint bytes, FF 01, because a varint
    // byte carries seven bits.
    container.Id = 255;
    container.Data = Bytes{};
    expectWire(container, "08 FF 01 12 00");
}

TEST(ContractEncoding, ChangeOwnerAndEntityFrames) {
    MessNetEntityChangeOwner owner;
    owner.NetId = 2;
    owner.Owner = 3;
    expectWire(owner, "08 02 10 03");

    MessNetEntitiesFrame frame;
    // The first entity takes 2 + 7 + 7 = 16 bytes, hence 0A 10. The second has only its NetId,
    // since a zero position and rotation are omitted.
    frame.Entities.resize(2);
    frame.Entities[0].NetId = 1;
    frame.Entities[0].Position = OrvaneVector3(0.5f, 0, 0);
    frame.Entities[0].Rotation = OrvaneQuaternion(0, 0, 0, 1);
    frame.Entities[1].NetId = 2;
    MessNetEntitiesFrame decoded = expectWire(frame,
                                              "0A 10 08 01 12 05 0D 00 00 00 3F 1A 05 25 00 00 80 3F "
                                              "0A 02 08 02");
    ASSERT_EQ(decoded.Entities.size(), 2u);
    EXPECT_EQ(decoded.Entities[0].Position.X, 0.5f);
}

TEST(ContractEncoding, SampleServerMessages) {
    TessmoorCommon::MessageAuth auth;
    auth.Login = "ab";
    // A password set to empty text is written as 12 00, while the default contract below writes
    // nothing at all.
    auth.Password = "";
    TessmoorCommon::MessageAuth decodedAuth = expectWire(auth, "0A 02 61 62 12 00");
    EXPECT_EQ(decodedAuth.Password, "");
    expectWire(TessmoorCommon::MessageAuth(), "");

    EXPECT_EQ(expectWire(TessmoorCommon::MessageApproval("Bob"), "0A 03 42 6F 62").Name, "Bob");

    TessmoorCommon::DropList drops;
    // The zero inside the list is written as 08 00, unlike a zero in a single field, because
    // omitting it would shift the items after it.
    drops.Items = {1, 0, 300, -1};
    TessmoorCommon::DropList decodedDrops = expectWire(drops, "08 01 08 00 08 AC 02 08 FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(decodedDrops.Items, drops.Items);

    // Pins the number behind the enumerator, so renumbering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(TessmoorCommon::NetEntityCommand::syncTransform), 1);
}

}  // namespace
}  // namespace netclient
