#pragma once
// One synchronised variable: its id and its encoded value.

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::InternalMessages {

class NetVarContainer : public netclient::BaseMessage {
public:
    std::uint8_t Id = 0;
    std::optional<Bytes> Data;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static NetVarContainer decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
