/*
 * Converts an ownership change to protobuf and back. Both ids are set and read unconditionally, so
 * neither has an absent state.
 */
#include "netclient/messages/MessNetEntityChangeOwner.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetEntityChangeOwner& value, proto::MessNetEntityChangeOwner& out) {
    out.set_net_id(value.NetId);
    out.set_owner(value.Owner);
}

InternalMessages::MessNetEntityChangeOwner get(const proto::MessNetEntityChangeOwner& in) {
    InternalMessages::MessNetEntityChangeOwner value;
    // An unset protobuf number reads as its default rather than failing, so a message without this
    // field still yields a value.
    value.NetId = in.net_id();
    value.Owner = in.owner();
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetEntityChangeOwner::encode() const { return wire::encodeContract<proto::MessNetEntityChangeOwner>(*this); }

MessNetEntityChangeOwner MessNetEntityChangeOwner::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetEntityChangeOwner>(bytes, "MessNetEntityChangeOwner");
}

}  // namespace netclient::InternalMessages
