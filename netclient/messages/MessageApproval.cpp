/*
 * Converts the approval to and from protobuf; put and get carry the name's presence across as well
 * as its text.
 */
#include "netclient/messages/MessageApproval.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const TessmoorCommon::MessageApproval& value, proto::MessageApproval& out) {
    if (value.Name) out.set_name(*value.Name);
}

TessmoorCommon::MessageApproval get(const proto::MessageApproval& in) {
    TessmoorCommon::MessageApproval value;
    // Testing presence first keeps an absent name absent; reading it directly would yield an empty
    // string and make the two cases look alike.
    if (in.has_name()) value.Name = in.name();
    return value;
}

}  // namespace netclient::wire

namespace netclient::TessmoorCommon {

Bytes MessageApproval::encode() const { return wire::encodeContract<proto::MessageApproval>(*this); }

MessageApproval MessageApproval::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeContract<proto::MessageApproval>(bytes, "MessageApproval");
}

}  // namespace netclient::TessmoorCommon
