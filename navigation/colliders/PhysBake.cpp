/*
 * Converts a collider collection to its wire message and back. encodeRecord picks the put overload
 * here, which hands each element to the put of its own record type; decodeRecord goes the other
 * way through get. The four lists stay apart and keep their order, and an empty list adds nothing
 * to the message.
 */
#include "navigation/colliders/PhysBake.h"

#include "navigation/colliders/ColliderWire.h"
#include "netclient/proto/ValueWire.h"

namespace navigation::wire {

void put(const PhysBake& value, proto::PhysBake& out) {
    // Each add call appends an empty message and returns it, so put fills it in place.
    for (const PhysBakeBoxCollider& box : value.BoxColliders) put(box, *out.add_boxcolliders());
    for (const PhysSphereCollider& sphere : value.SphereColliders) put(sphere, *out.add_spherecolliders());
    for (const PhysSphereCapsule& capsule : value.CapsuleColliders) put(capsule, *out.add_capsulecolliders());
    for (const PhysTerrain& terrain : value.TerrainColliders) put(terrain, *out.add_terraincolliders());
}

PhysBake get(const proto::PhysBake& in) {
    PhysBake value;
    for (const auto& box : in.boxcolliders()) value.BoxColliders.push_back(get(box));
    for (const auto& sphere : in.spherecolliders()) value.SphereColliders.push_back(get(sphere));
    for (const auto& capsule : in.capsulecolliders()) value.CapsuleColliders.push_back(get(capsule));
    for (const auto& terrain : in.terraincolliders()) value.TerrainColliders.push_back(get(terrain));
    return value;
}

}  // namespace navigation::wire

namespace navigation {

netclient::Bytes PhysBake::encode() const { return wire::encodeRecord<proto::PhysBake>(*this); }

PhysBake PhysBake::decode(std::span<const std::uint8_t> bytes) {
    return wire::decodeRecord<proto::PhysBake>(bytes, "PhysBake");
}

}  // namespace navigation
