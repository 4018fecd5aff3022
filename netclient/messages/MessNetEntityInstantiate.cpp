/*
 * Converts an entity's full description to protobuf and back, also for the elements of
 * MessInstanceSync. Name, Data and OrvaneVars are optional and keep their absence; the ids are set
 * unconditionally, and a zero position or rotation is left out.
 */
#include "netclient/messages/MessNetEntityInstantiate.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetEntityInstantiate& value, proto::MessNetEntityInstantiate& out) {
    if (value.Name) out.set_name(*value.Name);
    out.set_local_id(value.LocalId);
    out.set_net_id(value.NetID);
    out.set_owner_client_id(value.OwnerClientId);
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
    if (!value.Position.IsZero()) put(value.Position, *out.mutable_position());
    if (!value.Rotation.IsZero()) put(value.Rotation, *out.mutable_rotation());
    // The test is for presence, not content: a present but empty variable set still creates the
    // submessage, and get restores it as present.
    if (value.OrvaneVars) put(*value.OrvaneVars, *out.mutable_orvane_vars());
}

InternalMessages::MessNetEntityInstantiate get(const proto::MessNetEntityInstantiate& in) {
    InternalMessages::MessNetEntityInstantiate value;
    if (in.has_name()) value.Name = in.name();
    value.LocalId = in.local_id();
    value.NetID = in.net_id();
    value.OwnerClientId = in.owner_client_id();
    if (in.has_data()) value.Data = toBytes(in.data());
    // Unlike the optional members, the pose is read without a presence test, because an unset
    // submessage yields its default instance.
    value.Position = get(in.position());
    value.Rotation = get(in.rotation());
    if (in.has_orvane_vars()) value.OrvaneVars = get(in.orvane_vars());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetEntityInstantiate::encode() const { return wire::encodeContract<proto::MessNetEntityInstantiate>(*this); }

MessNetEntityInstantiate MessNetEntityInstantiate::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetEntityInstantiate>(bytes, "MessNetEntityInstantiate");
}

}  // namespace netclient::InternalMessages
