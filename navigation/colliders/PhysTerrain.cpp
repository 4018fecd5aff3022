/*
 * Converts one terrain collider to its wire message and back. The heights travel as one opaque
 * byte field; their length is not compared with resolusion in either direction.
 */
#include "navigation/colliders/PhysTerrain.h"

#include "navigation/colliders/ColliderWire.h"
#include "netclient/proto/ValueWire.h"

namespace navigation::wire {

void put(const PhysTerrain& value, proto::PhysTerrain& out) {
    // An empty buffer is still set, which keeps it distinct from having no heights at all after
    // decoding.
    if (value.heights) out.set_heights(value.heights->data(), value.heights->size());
    out.set_x(value.x);
    out.set_z(value.z);
    out.set_resolusion(value.resolusion);
    if (!value.position.IsZero()) netclient::wire::put(value.position, *out.mutable_position());
    if (value.tag) out.set_tag(*value.tag);
}

PhysTerrain get(const proto::PhysTerrain& in) {
    PhysTerrain value;
    if (in.has_heights()) value.heights = netclient::wire::toBytes(in.heights());
    value.x = in.x();
    value.z = in.z();
    value.resolusion = in.resolusion();
    // The default instance stands in when put left a zero position out.
    value.position = netclient::wire::get(in.position());
    if (in.has_tag()) value.tag = in.tag();
    return value;
}

}  // namespace navigation::wire

namespace navigation {

netclient::Bytes PhysTerrain::encode() const { return wire::encodeRecord<proto::PhysTerrain>(*this); }

PhysTerrain PhysTerrain::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeRecord<proto::PhysTerrain>(bytes, "PhysTerrain");
}

}  // namespace navigation
