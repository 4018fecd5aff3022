/*
 * Declares the creation request, filled in by the caller field by field and turned into bytes by
 * BaseMessage::Serialize.
 */
#pragma once
// A request to create an instance (code 200).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::InternalMessages {

class MessInstanceCreate : public netclient::BaseMessage {
public:
    std::uint8_t Type = 0;
    std::int32_t MaxClients = 0;
    std::optional<std::string> Name;
    std::optional<Bytes> Data;
    // An absent password is not written, while an empty one is sent with length 0, so the two stay
    // distinguishable.
    std::optional<std::string> Password;
    bool Visible = false;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessInstanceCreate decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
