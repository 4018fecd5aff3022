/*
 * Measures a sphere collider and packs the result into a bake record; Bake takes Size as stored,
 * so GetSize must run first to pick up a changed radius or scale.
 */
#include "navigation/scene/OrvaneColliderSphere.h"

#include "engine/core/Transform.h"
#include "navigation/scene/Extensions.h"
#include "netclient/scene/Extensions.h"

namespace navigation {

float OrvaneColliderSphere::GetSize() {
    if (!Collider) return Size;
    Size = Collider->radius() * transform().localScale().x + 0.1f;
    return Size;
}

PhysSphereCollider OrvaneColliderSphere::Bake() const {
    PhysSphereCollider record;
    record.position = netclient::Extensions::NetworkVector3(transform().position());
    record.radius = Size;
    record.tag = PhysTag.empty() ? name() : PhysTag;
    return record;
}

}  // namespace navigation
