#pragma once
// An outgoing chat line (code 10).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/ChatMessageType.h"

namespace netclient::InternalMessages {

class MessChat : public netclient::BaseMessage {
public:
    ChatMessageType Type = ChatMessageType::none;
    std::int32_t Recipient = 0;
    std::optional<std::string> Text;
    std::int32_t Sender = 0;
    std::optional<std::string> Name;

    // Resets Type, Recipient and Sender to 0 and Text to the empty text; Name keeps its value.
    void Clear();

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessChat decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
