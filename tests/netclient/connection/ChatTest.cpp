/*
 * Checks OrvaneChat over the fake peer: what it refuses and logs, what bytes it sends, and how it
 * passes incoming lines to subscribers. Sending needs an accepted link, and instance lines also
 * need an entered instance, so the tests get there through accepted() and enterInstance(). Both
 * clear the record of sent messages, which leaves onlySent() with the chat line alone.
 */
#include "netclient/messages/ChatMessage.h"
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using InternalMessages::ChatMessage;
using Chat = ConnectionFixture;

// Drops the four header bytes (code, external code, two length bytes) and decodes the rest.
ChatMessage sentChat(const SentMessage& sent) {
    EXPECT_EQ(sent.bytes.at(0), 11);
    EXPECT_EQ(sent.method, transport::DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(sent.channel, 0);
    return BaseMessage::Deserialize<ChatMessage>(Bytes(sent.bytes.begin() + 4, sent.bytes.end()));
}

TEST_F(Chat, EverySendNeedsTheLink) {
    // connection() builds the object but never calls Connect, so each of the five calls ends in
    // one error entry.
    OrvaneChat& chat = connection().Api.Chat;
    ChatMessage message;
    chat.Send(message);
    chat.SendToInstanse("hi");
    chat.SendAll("hi");
    chat.SendToClient(4, "hi");
    chat.SendGroup(4, "hi");
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "SendToInstanse", "отсутствует подключение"},
                                                  {'E', "SendToInstanse", "отсутствует подключение"},
                                                  {'E', "SendAll", "no connection"},
                                                  {'E', "SendToClient", "отсутствует подключение"},
                                                  {'E', "SendGroup", "no connection"}}));
    EXPECT_TRUE(network->sent.empty());
}

TEST_F(Chat, InstanceLinesNeedAnInstance) {
    OrvaneChat& chat = accepted().Api.Chat;
    chat.SendToInstanse("hi");
    EXPECT_EQ(
        log.entries,
        (std::vector<LogEntry>{{'E', "SendToInstanse", "Нельзя отправить сообщения в инстанс не находясь в нем"}}));
    EXPECT_TRUE(network->sent.empty());

    enterInstance(5);
    chat.SendToInstanse("hi");
    const ChatMessage sent = sentChat(onlySent());
    EXPECT_EQ(sent.Text, "hi");
    EXPECT_EQ(sent.ChannelType, ChatChannelType::Instance);
}

TEST_F(Chat, MessagesOnANumberedChannelBecomeCustom) {
    OrvaneChat& chat = accepted().Api.Chat;
    struct Case {
        std::int32_t channelId;
        ChatChannelType sentType;
    };
    // A channel id other than 0 overrides the type set by the caller, so World becomes Custom;
    // with id 0 World is kept.
    for (const Case& c : {Case{3, ChatChannelType::Custom}, Case{0, ChatChannelType::World}}) {
        SCOPED_TRACE(c.channelId);
        network->sent.clear();
        ChatMessage message;
        message.ChannelId = c.channelId;
        message.ChannelType = ChatChannelType::World;
        message.Text = "hey";
        chat.Send(message);
        EXPECT_EQ(sentChat(onlySent()).ChannelType, c.sentType);
    }
}

TEST_F(Chat, LinesToEverybodyAreAClearedChatLine) {
    OrvaneChat& chat = accepted().Api.Chat;
    // Goes out first so that anything of "first" left behind would show in the bytes of the second
    // line.
    chat.SendAll("first");
    network->sent.clear();
    chat.SendAll("hi");
    const SentMessage& sent = onlySent();
    // Code 10, external code 0 and length 6, low byte first; then, in Protocol Buffers form, field
    // 1 as the number 10 (08 0A) and field 3 as the two-byte text "hi" (1A 02 68 69).
    EXPECT_EQ(hexOf(sent.bytes), "0A 00 06 00 08 0A 1A 02 68 69");
    EXPECT_EQ(sent.method, transport::DeliveryMethod::ReliableUnordered);
    EXPECT_EQ(sent.channel, 0);
}

TEST_F(Chat, PrivateAndGroupLinesSendNothingWhileConnected) {
    OrvaneChat& chat = accepted().Api.Chat;
    chat.SendToClient(4, "hi");
    chat.SendGroup(4, "hi");
    EXPECT_TRUE(network->sent.empty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Chat, IncomingLinesReachEverySubscriberInOrder) {
    OrvaneChat& chat = accepted().Api.Chat;
    std::vector<std::string> seen;
    // Only this token is kept, for the Unsubscribe below; the second subscriber stays to the end
    // and so sees both lines.
    const auto first = chat.OnChatMessage.Subscribe([&](const ChatMessage& m) { seen.push_back("a " + *m.Text); });
    chat.OnChatMessage.Subscribe([&](const ChatMessage& m) { seen.push_back("b " + *m.Text); });
    ChatMessage line;
    line.Text = "x";
    chat.InMessage(line);
    chat.OnChatMessage.Unsubscribe(first);
    chat.InMessage(line);
    EXPECT_EQ(seen, (std::vector<std::string>{"a x", "b x", "b x"}));
}

}  // namespace
}  // namespace netclient::testing
