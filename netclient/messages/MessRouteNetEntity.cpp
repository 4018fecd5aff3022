/*
 * Converts data addressed to one entity to protobuf and back, keeping absent data distinct from
 * empty data.
 */
#include "netclient/messages/MessRouteNetEntity.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessRouteNetEntity& value, proto::MessRouteNetEntity& out) {
    out.set_net_id(value.NetId);
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
    out.set_newest_id(value.NewestId);
}

InternalMessages::MessRouteNetEntity get(const proto::MessRouteNetEntity& in) {
    InternalMessages::MessRouteNetEntity value;
    value.NetId = in.net_id();
    // toBytes turns the protobuf string into the Bytes type that the member holds.
    if (in.has_data()) value.Data = toBytes(in.data());
    // NewestId fits one byte, 0 to 255, while protobuf hands back a wider integer, so it goes
    // through toByte under its field name.
    value.NewestId = toByte(in.newest_id(), "MessRouteNetEntity.NewestId");
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessRouteNetEntity::encode() const { return wire::encodeContract<proto::MessRouteNetEntity>(*this); }

MessRouteNetEntity MessRouteNetEntity::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessRouteNetEntity>(bytes, "MessRouteNetEntity");
}

}  // namespace netclient::InternalMessages
