#pragma once
// Conversions between the collider bake records and their generated wire messages. Internal to the records' code.

#include <cstdint>
#include <span>

#include "navigation/proto/PhysBake.pb.h"
#include "netclient/messages/Bytes.h"
#include "netclient/proto/WireFields.h"

namespace navigation {
class PhysBake;
class PhysBakeBoxCollider;
class PhysSphereCollider;
class PhysSphereCapsule;
class PhysTerrain;
}  // namespace navigation

namespace navigation::wire {

void put(const PhysBakeBoxCollider& value, proto::PhysBakeBoxCollider& out);
PhysBakeBoxCollider get(const proto::PhysBakeBoxCollider& in);
void put(const PhysSphereCollider& value, proto::PhysSphereCollider& out);
PhysSphereCollider get(const proto::PhysSphereCollider& in);
void put(const PhysSphereCapsule& value, proto::PhysSphereCapsule& out);
PhysSphereCapsule get(const proto::PhysSphereCapsule& in);
void put(const PhysTerrain& value, proto::PhysTerrain& out);
PhysTerrain get(const proto::PhysTerrain& in);
void put(const PhysBake& value, proto::PhysBake& out);
PhysBake get(const proto::PhysBake& in);

// The record's bytes, and the record the bytes hold (throws netclient::DecodeError naming it when they do not
// decode).
template <class Proto, class Record>
netclient::Bytes encodeRecord(const Record& record) {
    Proto message;
    put(record, message);
    return netclient::wire::serialize(message);
}

template <class Proto>
auto decodeRecord(std::span<const std::uint8_t> bytes, const char* name) {
    Proto message;
    netclient::wire::parse(message, bytes, name);
    return get(message);
}

}  // namespace navigation::wire
