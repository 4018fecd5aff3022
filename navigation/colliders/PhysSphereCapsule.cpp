/*
 * Converts one capsule collider to its wire message and back, for the record itself and for the
 * capsules inside a PhysBake. Both numbers are copied as they are.
 */
#include "navigation/colliders/PhysSphereCapsule.h"

#include "navigation/colliders/ColliderWire.h"
#include "netclient/proto/ValueWire.h"

namespace navigation::wire {

void put(const PhysSphereCapsule& value, proto::PhysSphereCapsule& out) {
    out.set_lenght(value.lenght);
    out.set_radius(value.radius);
    // Setting the field even for an empty string marks it present, so get returns an empty tag and
    // not none.
    if (value.tag) out.set_tag(*value.tag);
}

PhysSphereCapsule get(const proto::PhysSphereCapsule& in) {
    PhysSphereCapsule value;
    value.lenght = in.lenght();
    value.radius = in.radius();
    if (in.has_tag()) value.tag = in.tag();
    return value;
}

}  // namespace navigation::wire

namespace navigation {

netclient::Bytes PhysSphereCapsule::encode() const { return wire::encodeRecord<proto::PhysSphereCapsule>(*this); }

PhysSphereCapsule PhysSphereCapsule::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeRecord<proto::PhysSphereCapsule>(bytes, "PhysSphereCapsule");
}

}  // namespace navigation
