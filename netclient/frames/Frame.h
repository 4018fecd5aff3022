#pragma once
// The transform records of one network frame (code 214). FrameId is never set, so it travels as 0.

#include <cstdint>
#include <span>
#include <vector>

#include "netclient/frames/EntityFrameData.h"
#include "netclient/messages/BaseMessage.h"

namespace netclient::NetEntities {

class Frame : public netclient::BaseMessage {
public:
    std::uint32_t FrameId = 0;
    std::vector<EntityFrameData> Entities;

    // Empties the list.
    void Clear() { Entities.clear(); }

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static Frame decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::NetEntities
