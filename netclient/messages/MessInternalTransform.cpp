/*
 * Converts a position and rotation to protobuf and back, leaving out the parts that are zero.
 */
#include "netclient/messages/MessInternalTransform.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessInternalTransform& value, proto::MessInternalTransform& out) {
    // mutable_position creates the submessage as soon as it is called, so the zero test has to
    // come first for the field to stay unset.
    if (!value.Position.IsZero()) put(value.Position, *out.mutable_position());
    if (!value.Rotation.IsZero()) put(value.Rotation, *out.mutable_rotation());
}

InternalMessages::MessInternalTransform get(const proto::MessInternalTransform& in) {
    InternalMessages::MessInternalTransform value;
    // No presence test is needed: an unset submessage reads as its default instance.
    value.Position = get(in.position());
    value.Rotation = get(in.rotation());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessInternalTransform::encode() const { return wire::encodeContract<proto::MessInternalTransform>(*this); }

MessInternalTransform MessInternalTransform::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessInternalTransform>(bytes, "MessInternalTransform");
}

}  // namespace netclient::InternalMessages
