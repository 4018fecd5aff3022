/*
 * Converts the drop list to and from its protobuf message: put and get copy the items, while
 * encode and decode go through the shared contract templates.
 */
#include "netclient/messages/DropList.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const TessmoorCommon::DropList& value, proto::DropList& out) {
    // Appends to out, so out must start empty; order and duplicates are kept.
    for (std::int32_t item : value.Items) out.add_items(item);
}

TessmoorCommon::DropList get(const proto::DropList& in) {
    TessmoorCommon::DropList value;
    value.Items.assign(in.items().begin(), in.items().end());
    return value;
}

}  // namespace netclient::wire

namespace netclient::TessmoorCommon {

Bytes DropList::encode() const { return wire::encodeContract<proto::DropList>(*this); }

DropList DropList::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::DropList>(bytes, "DropList");
}

}  // namespace netclient::TessmoorCommon
