/*
 * Declares a pose tagged with its entity's id, used alone or as an entry of MessNetEntitiesFrame.
 */
#pragma once
// The pose of one networked entity.

#include <cstdint>
#include <span>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"

namespace netclient::InternalMessages {

class MessNetEntityFrame : public netclient::BaseMessage {
public:
    std::int32_t NetId = 0;
    // The position is embedded as a value: at (0, 0, 0) it is left out and reads back as zero.
    OrvaneVector3 Position;
    OrvaneQuaternion Rotation;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetEntityFrame decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
