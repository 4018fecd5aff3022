#pragma once
// The colliders of a scene, for another program; nothing in the game collects them yet.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "navigation/colliders/PhysBakeBoxCollider.h"
#include "navigation/colliders/PhysSphereCapsule.h"
#include "navigation/colliders/PhysSphereCollider.h"
#include "navigation/colliders/PhysTerrain.h"
#include "netclient/messages/BaseMessage.h"

namespace navigation {

class PhysBake : public netclient::BaseMessage {
public:
    std::vector<PhysBakeBoxCollider> BoxColliders;
    std::vector<PhysSphereCollider> SphereColliders;
    std::vector<PhysSphereCapsule> CapsuleColliders;
    std::vector<PhysTerrain> TerrainColliders;

private:
    friend class netclient::BaseMessage;

    netclient::Bytes encode() const override;
    // Throws netclient::DecodeError when the bytes do not decode.
    static PhysBake decode(std::span<const std::uint8_t> bytes);
};

}  // namespace navigation
