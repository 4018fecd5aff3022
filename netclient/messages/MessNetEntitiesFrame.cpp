/*
 * Packs a batch of entity poses into a repeated protobuf field and unpacks it, with the
 * MessNetEntityFrame overloads handling an element.
 */
#include "netclient/messages/MessNetEntitiesFrame.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetEntitiesFrame& value, proto::MessNetEntitiesFrame& out) {
    // An entity whose pose is zero still gets an element, since put writes its NetId and skips
    // just the zero parts.
    for (const auto& item : value.Entities) put(item, *out.add_entities());
}

InternalMessages::MessNetEntitiesFrame get(const proto::MessNetEntitiesFrame& in) {
    InternalMessages::MessNetEntitiesFrame value;
    value.Entities.reserve(static_cast<std::size_t>(in.entities_size()));
    for (const auto& item : in.entities()) value.Entities.push_back(get(item));
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetEntitiesFrame::encode() const { return wire::encodeContract<proto::MessNetEntitiesFrame>(*this); }

MessNetEntitiesFrame MessNetEntitiesFrame::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetEntitiesFrame>(bytes, "MessNetEntitiesFrame");
}

}  // namespace netclient::InternalMessages
