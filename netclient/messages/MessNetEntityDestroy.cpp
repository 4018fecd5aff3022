/*
 * Converts a destroy notice to protobuf and back; the entity's id is its whole content.
 */
#include "netclient/messages/MessNetEntityDestroy.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetEntityDestroy& value, proto::MessNetEntityDestroy& out) {
    out.set_net_id(value.NetId);
}

InternalMessages::MessNetEntityDestroy get(const proto::MessNetEntityDestroy& in) {
    InternalMessages::MessNetEntityDestroy value;
    // There is no presence test, so a notice that lacks the id decodes to the protobuf default
    // instead of being rejected here.
    value.NetId = in.net_id();
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetEntityDestroy::encode() const { return wire::encodeContract<proto::MessNetEntityDestroy>(*this); }

MessNetEntityDestroy MessNetEntityDestroy::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetEntityDestroy>(bytes, "MessNetEntityDestroy");
}

}  // namespace netclient::InternalMessages
