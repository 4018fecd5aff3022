#pragma once
// Bullet shapes for the engine's primitives, with sizes in world units (scale already applied).

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector3.h"

namespace engine::physics::internal {

// A box that remembers its exact half extents (Bullet keeps them minus the collision margin, which does not
// add back exactly).
class ExactBox : public btBoxShape {
public:
    explicit ExactBox(const btVector3& halfExtents) : btBoxShape(halfExtents), halfExtents_(halfExtents) {}
    ~ExactBox() override;
    const btVector3& exactHalfExtents() const { return halfExtents_; }

private:
    btVector3 halfExtents_;
};

// A box of these half extents. Its collision margin shrinks for thin boxes, so that they keep their size.
std::unique_ptr<ExactBox> makeBox(Vector3 halfExtents);
struct CapsuleSize {
    float radius = 0.0f;
    float height = 0.0f;  // end to end
};
// A capsule's size at a world scale: the height scales with the axis (0 X, 1 Y, 2 Z), the radius with the
// larger of the other two.
CapsuleSize scaledCapsule(float radius, float height, int axis, Vector3 scale);
// A capsule along axis 0 (X), 1 (Y) or 2 (Z); the height is raised to twice the radius.
std::unique_ptr<btCapsuleShape> makeCapsule(CapsuleSize size, int axis);

}  // namespace engine::physics::internal
