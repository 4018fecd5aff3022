/*
 * Declares the chat contract, which is sent through BaseMessage::Serialize and read through
 * BaseMessage::Deserialize, since its own encode and decode are private.
 */
#pragma once
// A chat message relayed by the room server (code 11, both directions).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/ChannelInfo.h"
#include "netclient/messages/ChatChannelType.h"

namespace netclient::InternalMessages {

class ChatMessage : public netclient::BaseMessage {
public:
    std::int32_t ChannelId = 0;
    std::int32_t Sender = 0;
    std::int32_t Recipient = 0;
    std::optional<std::string> Text;
    ChatChannelType ChannelType = ChatChannelType::Instance;
    std::optional<std::string> SenderName;
    // The type is written with its full namespace because the member has the same name and would
    // otherwise hide it inside the class. Absent means the message carries no channel record.
    std::optional<::netclient::InternalMessages::ChannelInfo> ChannelInfo;
    std::int64_t Time = 0;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static ChatMessage decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
