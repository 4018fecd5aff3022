#pragma once
// One entity's record in a transform frame: its net id, which components it carries (Code), and their values.
// Unflagged position and rotation values are 0; the scale values always carry the last scale written.

#include <cstdint>
#include <span>

#include "netclient/frames/TransformDataType.h"
#include "netclient/messages/BaseMessage.h"

namespace netclient::NetEntities {

class EntityFrameData : public netclient::BaseMessage {
public:
    std::int32_t NetId = 0;
    TransformDataType Code = TransformDataType::None;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float RotationW = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;

    // Code and the seven position and rotation values to 0; the scale values stay.
    void Clear();

private:
    friend class netclient::BaseMessage;

    Bytes encode() const override;
    static EntityFrameData decode(std::span<const std::uint8_t> bytes);
};

}  // namespace netclient::NetEntities
