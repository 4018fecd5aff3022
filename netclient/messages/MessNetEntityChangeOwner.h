/*
 * Declares the pair of ids that links an entity to its owner, encoded through BaseMessage.
 */
#pragma once
// A networked entity changing owner (code 215).

#include <cstdint>
#include <span>

#include "netclient/messages/BaseMessage.h"

namespace netclient::InternalMessages {

class MessNetEntityChangeOwner : public netclient::BaseMessage {
public:
    std::int32_t NetId = 0;
    // An owner of 0 is not written and reads back as 0, the same as a missing field.
    std::int32_t Owner = 0;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetEntityChangeOwner decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
