/*
 * Declares a position and rotation pair as a contract of its own, carrying no entity id.
 */
#pragma once
// A pose.

#include <cstdint>
#include <span>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"

namespace netclient::InternalMessages {

class MessInternalTransform : public netclient::BaseMessage {
public:
    OrvaneVector3 Position;
    // An identity rotation has w = 1 and is therefore written; only four zero components are left
    // out.
    OrvaneQuaternion Rotation;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessInternalTransform decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
