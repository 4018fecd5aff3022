/*
 * Converts one sphere collider to its wire message and back, alone or as an element of a PhysBake.
 */
#include "navigation/colliders/PhysSphereCollider.h"

#include "navigation/colliders/ColliderWire.h"
#include "netclient/proto/ValueWire.h"

namespace navigation::wire {

void put(const PhysSphereCollider& value, proto::PhysSphereCollider& out) {
    // mutable_position would mark the submessage present, so a zero position must skip the call to
    // stay off the wire.
    if (!value.position.IsZero()) netclient::wire::put(value.position, *out.mutable_position());
    out.set_radius(value.radius);
    if (value.tag) out.set_tag(*value.tag);
}

PhysSphereCollider get(const proto::PhysSphereCollider& in) {
    PhysSphereCollider value;
    value.position = netclient::wire::get(in.position());
    value.radius = in.radius();
    // A message without the field leaves tag as nullopt.
    if (in.has_tag()) value.tag = in.tag();
    return value;
}

}  // namespace navigation::wire

namespace navigation {

netclient::Bytes PhysSphereCollider::encode() const { return wire::encodeRecord<proto::PhysSphereCollider>(*this); }

PhysSphereCollider PhysSphereCollider::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeRecord<proto::PhysSphereCollider>(bytes, "PhysSphereCollider");
}

}  // namespace navigation
