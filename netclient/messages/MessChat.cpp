/*
 * Maps a chat line to protobuf and back, and resets one in place.
 */
#include "netclient/messages/MessChat.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessChat& value, proto::MessChat& out) {
    // The enum's own numbers go on the wire, privateMessage as 20 for example, so renumbering
    // ChatMessageType changes the protocol.
    out.set_type(static_cast<std::uint32_t>(value.Type));
    out.set_recipient(value.Recipient);
    if (value.Text) out.set_text(*value.Text);
    out.set_sender(value.Sender);
    if (value.Name) out.set_name(*value.Name);
}

InternalMessages::MessChat get(const proto::MessChat& in) {
    InternalMessages::MessChat value;
    value.Type = toEnum<ChatMessageType>(in.type(), "MessChat.Type");
    value.Recipient = in.recipient();
    if (in.has_text()) value.Text = in.text();
    value.Sender = in.sender();
    if (in.has_name()) value.Name = in.name();
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessChat::encode() const { return wire::encodeContract<proto::MessChat>(*this); }

MessChat MessChat::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessChat>(bytes, "MessChat");
}

void MessChat::Clear() {
    Type = ChatMessageType::none;
    Recipient = 0;
    // Text becomes present and empty rather than absent, so a cleared message encodes a text
    // field, while a newly built one leaves it out.
    Text = std::string();
    Sender = 0;
}

}  // namespace netclient::InternalMessages
