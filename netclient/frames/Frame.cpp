/*
 * Converts a Frame and its entity records to the protobuf message and back, keeping the records in
 * order; encode and decode are the entry points for the contract helpers.
 */
#include "netclient/frames/Frame.h"

#include "netclient/proto/ContractWire.h"

namespace netclient::wire {

void put(const NetEntities::Frame& value, proto::Frame& out) {
    out.set_frame_id(value.FrameId);
    out.mutable_entities()->Reserve(static_cast<int>(value.Entities.size()));
    // put and get must cover the same fields, or a value would be lost on the round trip.
    for (const auto& record : value.Entities) put(record, *out.add_entities());
}

NetEntities::Frame get(const proto::Frame& in) {
    NetEntities::Frame value;
    value.FrameId = in.frame_id();
    value.Entities.reserve(static_cast<std::size_t>(in.entities_size()));
    for (const auto& record : in.entities()) value.Entities.push_back(get(record));
    return value;
}

}  // namespace netclient::wire

namespace netclient::NetEntities {

Bytes Frame::encode() const { return wire::encodeContract<proto::Frame>(*this); }

Frame Frame::decode(std::span<const std::uint8_t> bytes) { return wire::decodeContract<proto::Frame>(bytes, "Frame"); }

}  // namespace netclient::NetEntities
