#pragma once
// Turns one box collider of the scene into its collider bake record for another program.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Reflect.h"
#include "navigation/colliders/PhysBakeBoxCollider.h"

namespace navigation {

class OrvaneColliderBox : public engine::Behaviour {
public:
    // The record's tag; the object's name when empty.
    std::string PhysTag;
    bool IsTrigger = false;
    // The collider measured, and the position and size the record carries.
    engine::Ref<engine::BoxCollider> Collider;
    engine::Vector3 Position;
    engine::Vector3 Size;
    ENGINE_REFLECT(OrvaneColliderBox, PhysTag, IsTrigger, Collider, Position, Size)

    // Size becomes the collider's size at its object's world scale, 0.1 larger on each axis; it stays as it was
    // without a collider. Returns Size.
    engine::Vector3 GetSize();
    // Logs the collider's world rotation and returns the record: Position, that rotation (the identity without a
    // collider), Size, IsTrigger and the tag.
    PhysBakeBoxCollider Bake() const;
};

}  // namespace navigation
