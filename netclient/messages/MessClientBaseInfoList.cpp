/*
 * Packs a list of clients into a repeated protobuf field and unpacks it, leaving the content of an
 * element to the MessClientBaseInfo overloads.
 */
#include "netclient/messages/MessClientBaseInfoList.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessClientBaseInfoList& value, proto::MessClientBaseInfoList& out) {
    // add_clients appends a blank element and returns a pointer to it, which put fills in place,
    // so the order of the vector is kept.
    for (const auto& item : value.Clients) put(item, *out.add_clients());
}

InternalMessages::MessClientBaseInfoList get(const proto::MessClientBaseInfoList& in) {
    InternalMessages::MessClientBaseInfoList value;
    // The size comes back as a signed int, hence the cast.
    value.Clients.reserve(static_cast<std::size_t>(in.clients_size()));
    for (const auto& item : in.clients()) value.Clients.push_back(get(item));
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessClientBaseInfoList::encode() const { return wire::encodeContract<proto::MessClientBaseInfoList>(*this); }

MessClientBaseInfoList MessClientBaseInfoList::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessClientBaseInfoList>(bytes, "MessClientBaseInfoList");
}

}  // namespace netclient::InternalMessages
