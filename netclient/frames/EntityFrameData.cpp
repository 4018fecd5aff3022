/*
 * Maps a transform record to and from its protobuf message field by field, and resets a record
 * before it is filled again. Frames reuse put and get for each record they carry, so both must
 * list the same fields.
 */
#include "netclient/frames/EntityFrameData.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const NetEntities::EntityFrameData& value, proto::EntityFrameData& out) {
    out.set_net_id(value.NetId);
    // Protobuf has no one-byte integer, so the flags travel in a wider field: PositionX with Scale
    // is 1 | 128 = 129.
    out.set_code(static_cast<std::uint8_t>(value.Code));
    out.set_position_x(value.PositionX);
    out.set_position_y(value.PositionY);
    out.set_position_z(value.PositionZ);
    out.set_rotation_x(value.RotationX);
    out.set_rotation_y(value.RotationY);
    out.set_rotation_z(value.RotationZ);
    out.set_rotation_w(value.RotationW);
    out.set_scale_x(value.ScaleX);
    out.set_scale_y(value.ScaleY);
    out.set_scale_z(value.ScaleZ);
}

NetEntities::EntityFrameData get(const proto::EntityFrameData& in) {
    NetEntities::EntityFrameData value;
    value.NetId = in.net_id();
    value.Code = toEnum<TransformDataType>(in.code(), "EntityFrameData.Code");
    value.PositionX = in.position_x();
    value.PositionY = in.position_y();
    value.PositionZ = in.position_z();
    value.RotationX = in.rotation_x();
    value.RotationY = in.rotation_y();
    value.RotationZ = in.rotation_z();
    value.RotationW = in.rotation_w();
    value.ScaleX = in.scale_x();
    value.ScaleY = in.scale_y();
    value.ScaleZ = in.scale_z();
    return value;
}

}  // namespace netclient::wire

namespace netclient::NetEntities {

// NetId also stays, since GetFrameData stamps it on every use. Scale values left over do no harm,
// because ResolveScale reads them only under the Scale flag.
void EntityFrameData::Clear() {
    Code = TransformDataType::None;
    PositionX = PositionY = PositionZ = 0;
    RotationX = RotationY = RotationZ = RotationW = 0;
}

Bytes EntityFrameData::encode() const { return wire::encodeContract<proto::EntityFrameData>(*this); }

EntityFrameData EntityFrameData::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::EntityFrameData>(bytes, "EntityFrameData");
}

}  // namespace netclient::NetEntities
