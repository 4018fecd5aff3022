/*
 * Converts a variable set to and from protobuf, handing each entry to the put and get overloads
 * for NetVarContainer.
 */
#include "netclient/messages/MessNetVars.h"

#include <utility>

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const InternalMessages::MessNetVars& value, proto::MessNetVars& out) {
    for (const auto& item : value.Vars) put(item, *out.add_vars());
}

InternalMessages::MessNetVars get(const proto::MessNetVars& in) {
    InternalMessages::MessNetVars value;
    // Sizes the vector once so the loop does not reallocate.
    value.Vars.reserve(static_cast<std::size_t>(in.vars_size()));
    for (const auto& item : in.vars()) value.Vars.push_back(get(item));
    return value;
}

}  // namespace netclient::wire

namespace netclient::InternalMessages {

Bytes MessNetVars::encode() const { return wire::encodeContract<proto::MessNetVars>(*this); }

MessNetVars MessNetVars::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessNetVars>(bytes, "MessNetVars");
}

void MessNetVars::Add(std::uint8_t id, Bytes data) {
    // Always appends: adding id 3 twice leaves two entries in call order. Data becomes present
    // even when the given array is empty.
    NetVarContainer& added = Vars.emplace_back();
    added.Id = id;
    added.Data = std::move(data);
}

void MessNetVars::Clear() { Vars.clear(); }

}  // namespace netclient::InternalMessages
