#pragma once
// A box: centre and full size in the object's frame, scaled with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3::zero()) : size_(size), center_(center) {}

    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    // (1, 1, 1) at first; negative sizes count as positive.
    Vector3 size() const { return size_; }
    void setSize(Vector3 size);

    ENGINE_REFLECT_DERIVED(BoxCollider, Collider, (center, setCenter), (size, setSize))

private:
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }

    Vector3 size_ = Vector3::one();
    Vector3 center_;
};

}  // namespace engine
