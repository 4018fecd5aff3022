/*
 * Moves one variable between its C++ form and its protobuf message: encode and decode hand over to
 * the shared contract templates, which call the put and get here.
 */
#include "netclient/messages/NetVarContainer.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::NetVarContainer& value, proto::NetVarContainer& out) {
    out.set_id(value.Id);
    // Absent Data leaves the field unset while empty Data sets it to zero bytes, so has_data can
    // tell them apart in get.
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
}

InternalMessages::NetVarContainer get(const proto::NetVarContainer& in) {
    InternalMessages::NetVarContainer value;
    value.Id = toByte(in.id(), "NetVarContainer.Id");
    if (in.has_data()) value.Data = toBytes(in.data());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes NetVarContainer::encode() const { return wire::encodeContract<proto::NetVarContainer>(*this); }

NetVarContainer NetVarContainer::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::NetVarContainer>(bytes, "NetVarContainer");
}

}  // namespace netclient::InternalMessages
