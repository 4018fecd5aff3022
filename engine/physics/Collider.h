#pragma once
// Base of the collision shapes. A collider is in its scene's physics world while it is enabled and its object
// is active; it takes the object's layer and moves with the object. It belongs to the nearest enabled rigid
// body on its object or a parent; without one it is static. Enabling, disabling and destroying act on the
// world at once, so that queries later in the same frame see the change; a collider that leaves the world
// while touching others delivers their exit callbacks.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/reflect/Reflect.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;

namespace physics::internal {
class ContactTracker;
struct ColliderProxy;
}  // namespace physics::internal

class Collider : public Behaviour {
public:
    using FamilyRoot = Collider;
    static constexpr Family kFamily = Family::Collider;
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    // A trigger blocks nothing and reports overlaps through onTriggerEnter / Stay / Exit.
    void setTrigger(bool trigger);

    // The rigid body this collider moves with; nullptr when static or outside a world.
    RigidBody* attachedRigidbody() const;

    // nullptr stands for the default material.
    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }

    // The point of this collider's world bounding box nearest to `point` (the point itself when inside).
    // A collider outside any world (disabled, inactive, an empty mesh) answers the point itself.
    Vector3 closestPointOnBounds(Vector3 point) const;

    ENGINE_REFLECT(Collider, (isTrigger, setTrigger), (material, setMaterial))

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider() { joinFamily(kFamily); }
    // Subclasses call this when their geometry changed, so that the world rebuilds the shape.
    void geometryChanged();
    // Sets a geometry field; the shape is rebuilt only when the value really changes.
    template <class T>
    void setGeometry(T& field, T value) {
        if (field == value) return;
        field = value;
        geometryChanged();
    }
    // The world this collider is in, or nullptr.
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;

    // The shape at the object's world scale, or nullptr when there is no geometry.
    virtual std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const = 0;
    // Where the shape's centre sits in the object's frame, before scaling.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // True for colliders that move themselves (character controllers): kinematic without a body.
    virtual bool selfMoving() const { return false; }

    bool trigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
    PhysicsWorld* world_ = nullptr;  // the world it is registered in
    physics::internal::ColliderProxy* proxy_ = nullptr;
    physics::internal::ContactTracker* contacts_ = nullptr;  // set once it first joined a world
};

}  // namespace engine
