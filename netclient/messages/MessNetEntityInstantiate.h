#pragma once
// A networked entity announced or requested (code 210; inside MessInstanceSync). Name is the entity's object
// template name.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/MessNetVars.h"

namespace netclient::InternalMessages {

class MessNetEntityInstantiate : public netclient::BaseMessage {
public:
    std::optional<std::string> Name;
    std::int32_t LocalId = 0;
    std::int32_t NetID = 0;
    std::int32_t OwnerClientId = 0;
    std::optional<Bytes> Data;
    OrvaneVector3 Position;
    OrvaneQuaternion Rotation;
    std::optional<MessNetVars> OrvaneVars;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetEntityInstantiate decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
