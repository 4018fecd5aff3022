/*
 * Sends chat and room messages as raw clients and checks who receives them, under which name and
 * with which delivery. Ann and Bob share a room while Cid stays outside it, so Cid is the probe
 * for what leaves the room. Whatever sender a client writes into a line, the server puts its own
 * record of that client in its place. Absence is proved by order: a later line that arrives first
 * shows that the earlier one was never relayed.
 */
#include "engine/transport/XteaCipher.h"
#include "netclient/connection/ServerHail.h"
#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/MessChat.h"
#include "tests/services_roomserver/RoomFixture.h"

namespace roomserver::testing {
namespace {

using netclient::ChatChannelType;
using namespace netclient::InternalMessages;
using ChatRelay = RoomFixture;

// Takes the reader's next chat line and checks that it came reliable and ordered, even though most
// senders here use ReliableUnordered. A message without data is decoded from empty bytes.
ChatMessage line(RawClient& client) {
    const Arrived arrived = client.next(InternalMessageCodes::ChatSystem);
    EXPECT_EQ(arrived.method, DeliveryMethod::ReliableOrdered);
    return netclient::BaseMessage::Deserialize<ChatMessage>(arrived.message.data.value_or(Bytes{}));
}

TEST_F(ChatRelay, ChatWindowLinesReachEverybodyUnderTheBoundName) {
    netclient::BitOrvane payload;
    // The first string is the sender name the client claims, the second the text; the relayed line
    // must carry "Cid" instead of the claim.
    payload.WriteValue(std::string_view("Mallory"));
    payload.WriteValue(std::string_view("hi all"));
    cid->send(InternalMessageCodes::routeServer, 1, payload.Data(), DeliveryMethod::ReliableUnordered, 0);
    // Cid reads his own line back too, so a sender hears itself through the server just as the
    // others do.
    for (RawClient* reader : {ann.get(), bob.get(), cid.get()}) {
        const ChatMessage relayed = line(*reader);
        EXPECT_EQ(relayed.Text, "hi all");
        EXPECT_EQ(relayed.SenderName, "Cid");
        EXPECT_EQ(relayed.Sender, cid->clientId);
        EXPECT_EQ(relayed.ChannelType, ChatChannelType::World);
        EXPECT_GT(relayed.Time, 0);
    }
}

TEST_F(ChatRelay, InstanceLinesStayInTheRoomWorldLinesDoNot) {
    ChatMessage forged;
    forged.Text = "room only";
    forged.ChannelType = ChatChannelType::Instance;
    forged.Sender = cid->clientId;  // claimed, overwritten
    forged.SenderName = "Cid";
    ann->send(InternalMessageCodes::ChatSystem, 0, forged.Serialize(), DeliveryMethod::ReliableUnordered, 0);
    MessChat world;
    world.Type = netclient::ChatMessageType::all;
    world.Text = "everyone";
    bob->send(InternalMessageCodes::chat, 0, world.Serialize(), DeliveryMethod::ReliableUnordered, 0);

    // Lines reach each reader in the order the server relayed them, on one channel.
    for (RawClient* member : {ann.get(), bob.get()}) {
        const ChatMessage first = line(*member);
        EXPECT_EQ(first.Text, "room only");
        EXPECT_EQ(first.Sender, ann->clientId);
        EXPECT_EQ(first.SenderName, "Ann");
        EXPECT_EQ(line(*member).Text, "everyone");
    }
    // Cid's first line is already the world line; had the room line leaked, it would have been
    // read here instead.
    const ChatMessage outside = line(*cid);
    EXPECT_EQ(outside.Text, "everyone");
    EXPECT_EQ(outside.SenderName, "Bob");
}

TEST_F(ChatRelay, ReservedChannelsAreTheServersOwn) {
    ChatMessage system;
    system.Text = "I am the server";
    system.ChannelType = ChatChannelType::System;
    // Both lines go out reliable and ordered on channel 0, so the server takes the reserved one
    // first. If it were relayed, Bob would read it before "after".
    ann->send(InternalMessageCodes::ChatSystem, 0, system.Serialize(), DeliveryMethod::ReliableOrdered, 0);
    ChatMessage normal;
    normal.Text = "after";
    normal.ChannelType = ChatChannelType::World;
    ann->send(InternalMessageCodes::ChatSystem, 0, normal.Serialize(), DeliveryMethod::ReliableOrdered, 0);
    EXPECT_EQ(line(*bob).Text, "after");
}

TEST_F(ChatRelay, RoomMessagesReachTheOtherMembersAsGameMessages) {
    ann->send(InternalMessageCodes::routeInstance, 9, {0x01, 0x02}, DeliveryMethod::ReliableSequenced, 4);
    // The message leaves as routeInstance and arrives as routeServer, while external code 9, the
    // two bytes, the delivery method and channel 4 stay as sent.
    const Arrived relayed = bob->next(InternalMessageCodes::routeServer);
    EXPECT_EQ(relayed.message.externalCode, 9);
    EXPECT_EQ(relayed.message.data, (Bytes{0x01, 0x02}));
    EXPECT_EQ(relayed.method, DeliveryMethod::ReliableSequenced);
    EXPECT_EQ(relayed.channel, 4);
}

TEST_F(ChatRelay, EncryptedRoomMessagesAreOpenedAndSealedForEachReader) {
    // A key is derived from the client's id and the application identifier, so each client has its
    // own, and the server must open Ann's message and seal it again before Bob can read it.
    const engine::transport::XteaCipher annKey(netclient::cipherKeyText(ann->clientId, kApp));
    const engine::transport::XteaCipher bobKey(netclient::cipherKeyText(bob->clientId, kApp));
    ann->sendRaw(annKey.encrypt(netclient::DataMessage::Encode(1, 9, Bytes{0x33})), DeliveryMethod::ReliableOrdered, 5);
    const engine::transport::IncomingMessage sealed = bob->nextOn(5);
    EXPECT_EQ(sealed.method, DeliveryMethod::ReliableOrdered);
    // Only the internal code differs after decryption, 1 on the way in and 0 on the way out;
    // external code 9 and the byte 0x33 are unchanged.
    EXPECT_EQ(bobKey.decrypt(sealed.data), netclient::DataMessage::Encode(0, 9, Bytes{0x33}));
}

}  // namespace
}  // namespace roomserver::testing
