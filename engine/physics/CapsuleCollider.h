#pragma once
// A capsule: centre, radius, total height (end to end, at least twice the radius) and the axis it lies
// along, in the object's frame. The height scales with the axis' scale, the radius with the larger of the
// other two.

#include "engine/physics/Collider.h"

namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Vector3 center = Vector3::zero())
        : radius_(radius), height_(height), center_(center) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    // 0.5 at first.
    float radius() const { return radius_; }
    void setRadius(float radius);
    // 2 at first.
    float height() const { return height_; }
    void setHeight(float height);
    // Y at first.
    Axis direction() const { return direction_; }
    void setDirection(Axis direction);

    ENGINE_REFLECT_DERIVED(CapsuleCollider, Collider, (center, setCenter), (radius, setRadius), (height, setHeight),
                           (direction, setDirection))

private:
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
