#pragma once
// One client of the current instance (codes 205 and 206; inside MessClientBaseInfoList).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::InternalMessages {

class MessClientBaseInfo : public netclient::BaseMessage {
public:
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<Bytes> Data;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static MessClientBaseInfo decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::InternalMessages
