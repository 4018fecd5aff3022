/*
 * Measures a box collider and packs the result into a bake record. Bake takes Size as stored, so
 * GetSize must run first for the record to follow a changed collider; the rotation, in contrast,
 * is read from the collider at the time of the bake.
 */
#include "navigation/scene/OrvaneColliderBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "navigation/scene/Extensions.h"
#include "netclient/scene/Extensions.h"

namespace navigation {

engine::Vector3 OrvaneColliderBox::GetSize() {
    if (!Collider) return Size;
    const engine::Vector3 scale = Collider->transform().lossyScale();
    const engine::Vector3 size = Collider->size();
    // A collider 2 wide at world scale 1.5 gives 2 × 1.5 + 0.1 = 3.1.
    Size = {scale.x * size.x + 0.1f, scale.y * size.y + 0.1f, scale.z * size.z + 0.1f};
    return Size;
}

PhysBakeBoxCollider OrvaneColliderBox::Bake() const {
    const engine::Quaternion rotation = Collider ? Collider->transform().rotation() : engine::Quaternion::identity();
    using engine::text::floatText;
    engine::Log::info('(' + floatText(rotation.x) + ", " + floatText(rotation.y) + ", " + floatText(rotation.z) + ", " +
                      floatText(rotation.w) + ")");
    PhysBakeBoxCollider record;
    record.trigger = IsTrigger;
    record.position = netclient::Extensions::NetworkVector3(Position);
    record.rotation = netclient::Extensions::NetworkQuaternion(rotation);
    record.size = netclient::Extensions::NetworkVector3(Size);
    record.tag = PhysTag.empty() ? name() : PhysTag;
    return record;
}

}  // namespace navigation
