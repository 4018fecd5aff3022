/*
 * Packs instance descriptions into a repeated protobuf field and unpacks them through the
 * InstanceInfo overloads, so a change to that mapping also changes this message.
 */
#include "netclient/messages/MessInstancesList.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessInstancesList& value, proto::MessInstancesList& out) {
    for (const auto& item : value.Instances) put(item, *out.add_instances());
}

InternalMessages::MessInstancesList get(const proto::MessInstancesList& in) {
    InternalMessages::MessInstancesList value;
    value.Instances.reserve(static_cast<std::size_t>(in.instances_size()));
    // If get throws on an element, the partly filled list is discarded and the caller receives no
    // message.
    for (const auto& item : in.instances()) value.Instances.push_back(get(item));
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessInstancesList::encode() const { return wire::encodeContract<proto::MessInstancesList>(*this); }

MessInstancesList MessInstancesList::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessInstancesList>(bytes, "MessInstancesList");
}

}  // namespace netclient::InternalMessages
