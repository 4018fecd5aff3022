/*
 * Copies a chat message field by field into its protobuf form and back. encode and decode delegate
 * to the contract helpers, while put and get hold the field mapping, so a new field needs a line
 * in both.
 */
#include "netclient/messages/ChatMessage.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::ChatMessage& value, proto::ChatMessage& out) {
    out.set_channel_id(value.ChannelId);
    out.set_sender(value.Sender);
    out.set_recipient(value.Recipient);
    // An empty but present text is still set here, so the receiver can tell it from no text at
    // all.
    if (value.Text) out.set_text(*value.Text);
    out.set_channel_type(static_cast<std::uint32_t>(value.ChannelType));
    if (value.SenderName) out.set_sender_name(*value.SenderName);
    if (value.ChannelInfo) put(*value.ChannelInfo, *out.mutable_channel_info());
    out.set_time(value.Time);
}

InternalMessages::ChatMessage get(const proto::ChatMessage& in) {
    InternalMessages::ChatMessage value;
    value.ChannelId = in.channel_id();
    value.Sender = in.sender();
    value.Recipient = in.recipient();
    if (in.has_text()) value.Text = in.text();
    // The enum travels as an unsigned number, World as 1, and toEnum turns it back under the given
    // field name.
    value.ChannelType = toEnum<ChatChannelType>(in.channel_type(), "ChatMessage.ChannelType");
    if (in.has_sender_name()) value.SenderName = in.sender_name();
    if (in.has_channel_info()) value.ChannelInfo = get(in.channel_info());
    value.Time = in.time();
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes ChatMessage::encode() const { return wire::encodeContract<proto::ChatMessage>(*this); }

ChatMessage ChatMessage::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::ChatMessage>(bytes, "ChatMessage");
}

}  // namespace netclient::InternalMessages
