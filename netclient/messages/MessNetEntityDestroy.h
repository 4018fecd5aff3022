#pragma once
// The destruction of a networked entity (code 212).

#include <cstdint>
#include <span>

#include "netclient/messages/BaseMessage.h"

namespace netclient::InternalMessages {

class MessNetEntityDestroy : public netclient::BaseMessage {
public:
    std::int32_t NetId = 0;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessNetEntityDestroy decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
