/*
 * Translates an instance description to and from protobuf, both for its own encode and decode and
 * for MessInstancesList, whose elements are of this type. Name and CustomData keep their absence
 * across the trip; the other fields are set unconditionally.
 */
#include "netclient/messages/InstanceInfo.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InstanceInfo& value, proto::InstanceInfo& out) {
    if (value.Name) out.set_name(*value.Name);
    out.set_clients(value.Clients);
    out.set_max_clients(value.MaxClients);
    out.set_id(value.Id);
    out.set_frame_rate(value.FrameRate);
    out.set_type(value.Type);
    if (value.CustomData) out.set_custom_data(value.CustomData->data(), value.CustomData->size());
    out.set_owner(value.Owner);
    out.set_password(value.Password);
}

InstanceInfo get(const proto::InstanceInfo& in) {
    InstanceInfo value;
    if (in.has_name()) value.Name = in.name();
    value.Clients = in.clients();
    value.MaxClients = in.max_clients();
    value.Id = in.id();
    // Protobuf has no one-byte integer, so the getter yields a wider value than the member holds;
    // it passes through toByte with a field label instead of being narrowed by a plain assignment.
    value.FrameRate = toByte(in.frame_rate(), "InstanceInfo.FrameRate");
    value.Type = toByte(in.type(), "InstanceInfo.Type");
    if (in.has_custom_data()) value.CustomData = toBytes(in.custom_data());
    value.Owner = in.owner();
    value.Password = in.password();
    return value;
}

}  // namespace netclient::wire

namespace netclient {

Bytes InstanceInfo::encode() const { return wire::encodeContract<proto::InstanceInfo>(*this); }

InstanceInfo InstanceInfo::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::InstanceInfo>(bytes, "InstanceInfo");
}

}  // namespace netclient
