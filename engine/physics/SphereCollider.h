#pragma once
// A sphere: centre and radius in the object's frame; the radius scales with the largest scale component.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3::zero()) : radius_(radius), center_(center) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    // 0.5 at first; negative radii count as positive.
    float radius() const { return radius_; }
    void setRadius(float radius);

    ENGINE_REFLECT_DERIVED(SphereCollider, Collider, (center, setCenter), (radius, setRadius))

private:
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    Vector3 center_;
};

}  // namespace engine
