/*
 * Passes on what clients say. userMessage, chat and chatSystem each reduce their own input form to
 * a ChatMessage and hand it to relay, which stamps the sender and chooses the receivers by
 * channel. roomMessage bypasses that path and forwards its payload to the room unread.
 */
#include "services/roomserver/ChatRelay.h"

#include "engine/core/Log.h"
#include "netclient/bits/BitOrvane.h"
#include "netclient/common/Tools.h"

namespace roomserver {
namespace {

using netclient::ChatChannelType;
using netclient::InternalMessages::ChatMessage;

}  // namespace

void ChatRelay::userMessage(const ServerClient& sender, const netclient::DataMessage& message) {
    if (message.externalCode != kChatLine) return;
    netclient::BitOrvane payload(message.data.value_or(netclient::Bytes{}));
    payload.ReadString();  // the name the sender claims: the bound one is used instead
    ChatMessage line;
    // The text follows the name in the payload, so the name has to be read first even though it is
    // dropped.
    line.Text = payload.ReadString();
    line.ChannelType = ChatChannelType::World;
    relay(sender, line);
}

void ChatRelay::roomMessage(const ServerClient& sender, const netclient::DataMessage& message,
                            const engine::transport::IncomingMessage& arrived) {
    const Room* room = state_.roomFor(sender, "room message");
    if (!room) return;
    // Only the internal code changes; the external code and data stay as sent, and the message
    // leaves by the delivery method and channel it arrived on.
    const netclient::Bytes relayed =
        netclient::DataMessage::Encode(static_cast<std::uint8_t>(InternalMessageCodes::routeServer),
                                       message.externalCode, message.data.value_or(netclient::Bytes{}));
    outbox_.toRoom(*room, sender.id, relayed, arrived.method, arrived.channel);
}

void ChatRelay::chat(const ServerClient& sender, const netclient::InternalMessages::MessChat& line) {
    // Only the text is taken over; relay fills in the sender, name and time. Other line types are
    // dropped silently.
    ChatMessage relayed;
    relayed.Text = line.Text;
    switch (line.Type) {
    case netclient::ChatMessageType::all: relayed.ChannelType = ChatChannelType::World; break;
    case netclient::ChatMessageType::instance: relayed.ChannelType = ChatChannelType::Instance; break;
    default: return;
    }
    relay(sender, relayed);
}

void ChatRelay::chatSystem(const ServerClient& sender, ChatMessage line) {
    switch (line.ChannelType) {
    case ChatChannelType::Instance:
    case ChatChannelType::World:
    case ChatChannelType::Custom: relay(sender, line); return;
    default:
        // System and private channels are the server's to write.
        engine::Log::warning("roomserver: client " + std::to_string(sender.id) + " wrote on a reserved channel");
        return;
    }
}

void ChatRelay::relay(const ServerClient& sender, ChatMessage& line) {
    // These overwrite whatever a chatSystem line carried, and must be set before the line is
    // serialized below.
    line.Sender = sender.id;
    line.SenderName = sender.name;
    line.Time = netclient::Tools::GetUnixTime();
    const netclient::Bytes message = netclient::DataMessage::Encode(
        static_cast<std::uint8_t>(InternalMessageCodes::ChatSystem), 0, line.Serialize());
    // Every channel except Instance goes to everybody, so callers must turn away reserved channels
    // before calling this.
    if (line.ChannelType != ChatChannelType::Instance) {
        outbox_.toEveryone(message, DeliveryMethod::ReliableOrdered, kChatChannel);
        // The recorder may be empty, and calling an empty std::function throws. Instance lines are
        // not recorded.
        if (record_) record_(line.SenderName.value_or(""), line.Text.value_or(""));
        return;
    }
    const Room* room = state_.roomFor(sender, "instance line");
    if (!room) return;
    // The 0 stands where roomMessage passes the sender's id to leave the sender out.
    outbox_.toRoom(*room, 0, message, DeliveryMethod::ReliableOrdered, kChatChannel);
}

}  // namespace roomserver
