/*
 * Packs the entities of an instance into a repeated protobuf field and unpacks them, using the
 * MessNetEntityInstantiate overloads for an element.
 */
#include "netclient/messages/MessInstanceSync.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessInstanceSync& value, proto::MessInstanceSync& out) {
    // The order of the vector is the order on the wire, and an empty vector adds nothing.
    for (const auto& item : value.NetEntities) put(item, *out.add_net_entities());
}

InternalMessages::MessInstanceSync get(const proto::MessInstanceSync& in) {
    InternalMessages::MessInstanceSync value;
    // Reserving first keeps the vector from regrowing, and moving its entities, during the loop.
    value.NetEntities.reserve(static_cast<std::size_t>(in.net_entities_size()));
    for (const auto& item : in.net_entities()) value.NetEntities.push_back(get(item));
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessInstanceSync::encode() const { return wire::encodeContract<proto::MessInstanceSync>(*this); }

MessInstanceSync MessInstanceSync::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessInstanceSync>(bytes, "MessInstanceSync");
}

}  // namespace netclient::InternalMessages
