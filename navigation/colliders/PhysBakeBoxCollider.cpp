/*
 * Converts one box collider to its wire message and back. The same put and get serve the record's
 * own encode and decode and the boxes inside a PhysBake. A zero vector or rotation is left off the
 * wire.
 */
#include "navigation/colliders/PhysBakeBoxCollider.h"

#include "navigation/colliders/ColliderWire.h"
#include "netclient/proto/ValueWire.h"

namespace navigation::wire {

void put(const PhysBakeBoxCollider& value, proto::PhysBakeBoxCollider& out) {
    out.set_trigger(value.trigger);
    if (!value.position.IsZero()) netclient::wire::put(value.position, *out.mutable_position());
    if (!value.rotation.IsZero()) netclient::wire::put(value.rotation, *out.mutable_rotation());
    if (!value.size.IsZero()) netclient::wire::put(value.size, *out.mutable_size());
    if (value.tag) out.set_tag(*value.tag);
}

PhysBakeBoxCollider get(const proto::PhysBakeBoxCollider& in) {
    PhysBakeBoxCollider value;
    value.trigger = in.trigger();
    // Reading an absent submessage gives protobuf's default instance, so no presence test is
    // needed here.
    value.position = netclient::wire::get(in.position());
    value.rotation = netclient::wire::get(in.rotation());
    value.size = netclient::wire::get(in.size());
    // Presence is tested so that a missing tag stays apart from an empty one.
    if (in.has_tag()) value.tag = in.tag();
    return value;
}

}  // namespace navigation::wire

namespace navigation {

netclient::Bytes PhysBakeBoxCollider::encode() const { return wire::encodeRecord<proto::PhysBakeBoxCollider>(*this); }

PhysBakeBoxCollider PhysBakeBoxCollider::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeRecord<proto::PhysBakeBoxCollider>(bytes, "PhysBakeBoxCollider");
}

}  // namespace navigation
