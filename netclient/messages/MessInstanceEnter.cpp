/*
 * Converts an enter request to protobuf and back, with the instance id set unconditionally and the
 * password and data only when present.
 */
#include "netclient/messages/MessInstanceEnter.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessInstanceEnter& value, proto::MessInstanceEnter& out) {
    out.set_id(value.Id);
    if (value.Password) out.set_password(*value.Password);
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
}

InternalMessages::MessInstanceEnter get(const proto::MessInstanceEnter& in) {
    InternalMessages::MessInstanceEnter value;
    value.Id = in.id();
    // The presence test matters because the getter returns an empty string for an unset field,
    // which would turn no password into an empty one.
    if (in.has_password()) value.Password = in.password();
    if (in.has_data()) value.Data = toBytes(in.data());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessInstanceEnter::encode() const { return wire::encodeContract<proto::MessInstanceEnter>(*this); }

MessInstanceEnter MessInstanceEnter::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessInstanceEnter>(bytes, "MessInstanceEnter");
}

}  // namespace netclient::InternalMessages
