/*
 * Converts the settings of a new instance to protobuf and back. Name, Data and Password are
 * carried only when present, while the type, capacity and visibility are set unconditionally.
 */
#include "netclient/messages/MessInstanceCreate.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessInstanceCreate& value, proto::MessInstanceCreate& out) {
    out.set_type(value.Type);
    out.set_max_clients(value.MaxClients);
    if (value.Name) out.set_name(*value.Name);
    if (value.Data) out.set_data(value.Data->data(), value.Data->size());
    // Absent and empty passwords stay distinct: an empty string is still set, and get then
    // restores a present, empty value.
    if (value.Password) out.set_password(*value.Password);
    out.set_visible(value.Visible);
}

InternalMessages::MessInstanceCreate get(const proto::MessInstanceCreate& in) {
    InternalMessages::MessInstanceCreate value;
    // Type is one byte in the class but a wider integer in protobuf, so toByte does the narrowing.
    value.Type = toByte(in.type(), "MessInstanceCreate.Type");
    value.MaxClients = in.max_clients();
    if (in.has_name()) value.Name = in.name();
    if (in.has_data()) value.Data = toBytes(in.data());
    if (in.has_password()) value.Password = in.password();
    value.Visible = in.visible();
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessInstanceCreate::encode() const { return wire::encodeContract<proto::MessInstanceCreate>(*this); }

MessInstanceCreate MessInstanceCreate::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessInstanceCreate>(bytes, "MessInstanceCreate");
}

}  // namespace netclient::InternalMessages
