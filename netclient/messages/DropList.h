#pragma once
// A sample server's list of dropped item ids.

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/messages/BaseMessage.h"
#include "netclient/messages/Bytes.h"

namespace netclient::TessmoorCommon {

class DropList : public netclient::BaseMessage {
public:
    std::vector<std::int32_t> Items;

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static DropList decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::TessmoorCommon
