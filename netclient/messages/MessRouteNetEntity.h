#pragma once
// Data routed to a networked entity (codes 2, 3 and 216). NewestId orders messages of one entity; 0 means
// unordered.

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::InternalMessages {

class MessRouteNetEntity : public netclient::BaseMessage {
public:
    std::int32_t NetId = 0;
    std::optional<Bytes> Data;
    std::uint8_t NewestId = 0;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessRouteNetEntity decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
