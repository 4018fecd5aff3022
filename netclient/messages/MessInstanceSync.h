#pragma once
// Every entity of the instance, sent on a resynchronisation (code 203).

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/MessNetEntityInstantiate.h"

namespace netclient::InternalMessages {

class MessInstanceSync : public netclient::BaseMessage {
public:
    std::vector<MessNetEntityInstantiate> NetEntities;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessInstanceSync decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
