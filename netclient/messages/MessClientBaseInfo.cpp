/*
 * Converts one client's id, name and data to protobuf and back; MessClientBaseInfoList uses the
 * same put and get for its elements.
 */
#include "netclient/messages/MessClientBaseInfo.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessClientBaseInfo& value, proto::MessClientBaseInfo& out) {
    out.set_id(value.Id);
    if (value.Name) out.set_name(*value.Name);
    // Data is passed with its length, so zero bytes inside it survive, and a present but empty
    // buffer is still marked as set.
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
}

InternalMessages::MessClientBaseInfo get(const proto::MessClientBaseInfo& in) {
    InternalMessages::MessClientBaseInfo value;
    value.Id = in.id();
    if (in.has_name()) value.Name = in.name();
    if (in.has_data()) value.Data = toBytes(in.data());
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessClientBaseInfo::encode() const { return wire::encodeContract<proto::MessClientBaseInfo>(*this); }

MessClientBaseInfo MessClientBaseInfo::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessClientBaseInfo>(bytes, "MessClientBaseInfo");
}

}  // namespace netclient::InternalMessages
