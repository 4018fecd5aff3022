/*
 * Declares the enter request, whose fields the caller sets before BaseMessage::Serialize encodes
 * them.
 */
#pragma once
// A request to enter an instance (code 202).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::InternalMessages {

class MessInstanceEnter : public netclient::BaseMessage {
public:
    // Set this before sending: the default 0 is the id InstanceInfo uses for no instance.
    std::int32_t Id = 0;
    std::optional<std::string> Password;
    std::optional<Bytes> Data;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessInstanceEnter decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
