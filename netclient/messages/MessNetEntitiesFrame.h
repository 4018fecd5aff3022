/*
 * Groups single-entity frames into one contract, so several poses can travel in one message.
 */
#pragma once
// The poses of several networked entities.

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/MessNetEntityFrame.h"

namespace netclient::InternalMessages {

class MessNetEntitiesFrame : public netclient::BaseMessage {
public:
    // Each entry carries its own NetId, so an entry can be matched to its entity without relying
    // on position.
    std::vector<MessNetEntityFrame> Entities;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetEntitiesFrame decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
