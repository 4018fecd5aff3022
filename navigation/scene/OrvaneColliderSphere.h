#pragma once
// Turns one sphere collider of the scene into its collider bake record for another program.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "navigation/colliders/PhysSphereCollider.h"

namespace navigation {

class OrvaneColliderSphere : public engine::Behaviour {
public:
    // The record's tag; the object's name when empty.
    std::string PhysTag;
    // The collider measured, and the radius the record carries.
    engine::Ref<engine::SphereCollider> Collider;
    float Size = 1;
    ENGINE_REFLECT(OrvaneColliderSphere, PhysTag, Collider, Size)

    // Size becomes the collider's radius times this object's local X scale, plus 0.1; it stays as it was without
    // a collider. Returns Size.
    float GetSize();
    // The record: this object's world position, Size as the radius, and the tag.
    PhysSphereCollider Bake() const;
};

}  // namespace navigation
