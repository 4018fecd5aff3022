/*
 * Converts one entity's id and pose to protobuf and back, also for the elements of
 * MessNetEntitiesFrame. Zero parts of the pose are left out to be read as defaults.
 */
#include "netclient/messages/MessNetEntityFrame.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetEntityFrame& value, proto::MessNetEntityFrame& out) {
    out.set_net_id(value.NetId);
    // A zero position therefore looks the same to the receiver as one that was never set.
    if (!value.Position.IsZero()) put(value.Position, *out.mutable_position());
    if (!value.Rotation.IsZero()) put(value.Rotation, *out.mutable_rotation());
}

InternalMessages::MessNetEntityFrame get(const proto::MessNetEntityFrame& in) {
    InternalMessages::MessNetEntityFrame value;
    value.NetId = in.net_id();
    value.Position = get(in.position());
    value.Rotation = get(in.rotation());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetEntityFrame::encode() const { return wire::encodeContract<proto::MessNetEntityFrame>(*this); }

MessNetEntityFrame MessNetEntityFrame::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetEntityFrame>(bytes, "MessNetEntityFrame");
}

}  // namespace netclient::InternalMessages
