#pragma once
// A body moved by the physics simulation (dynamic) or by its transform (kinematic). The colliders on its
// object and below (down to the next body) move with it; a dynamic body's solid convex colliders give it its
// shape. Without colliders a dynamic body still falls. After each physics step a dynamic body's pose is
// written to its transform; moving the transform teleports it.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class PhysicsWorld;

namespace physics::internal {
struct BodyProxy;
}

// Axes on which a dynamic body may not move or turn (world axes).
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when every axis of `flags` is frozen in `set`.
constexpr bool isFrozen(Freeze set, Freeze flags) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) == static_cast<unsigned>(flags);
}

// How addForce and addTorque apply their vector: a force (or torque) over the next step, an impulse, or a
// change of velocity that ignores the mass.
enum class ForceMode { Force, Impulse, VelocityChange };

class RigidBody : public Behaviour {
public:
    using FamilyRoot = RigidBody;
    static constexpr Family kFamily = Family::RigidBody;
    RigidBody() { joinFamily(kFamily); }
    ~RigidBody() override;

    // 1 at first; values below 1e-7 are raised to it.
    float mass() const { return mass_; }
    void setMass(float mass);
    // The fraction of the velocity lost per second (0 at first; 0.05 for the angular one); negatives count as 0.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    Freeze constraints() const { return constraints_; }
    void setConstraints(Freeze constraints);

    ENGINE_REFLECT(RigidBody, (mass, setMass), (drag, setDrag), (angularDrag, setAngularDrag),
                   (useGravity, setUseGravity), (isKinematic, setKinematic), (constraints, setConstraints))

    // Linear velocity (units per second) and angular velocity (radians per second, world axes). Setting them
    // wakes the body; a kinematic body keeps the value but is not moved by it.
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 velocity);

    // In the object's frame. Until set, the volume-weighted centre of its solid colliders.
    Vector3 centerOfMass() const;
    void setCenterOfMass(Vector3 center);
    void resetCenterOfMass();

    // The body's world pose (its object's).
    Vector3 position() const;
    Quaternion rotation() const;

    // Ignored while the body is kinematic or outside a world.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose at the next physics step: a kinematic body travels there (and pushes what is
    // in the way), a dynamic one is placed there.
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);

    // A body at rest falls asleep and costs nothing until something touches or moves it.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    Freeze constraints_ = Freeze::None;
    Vector3 velocity_;  // while not simulated
    Vector3 angularVelocity_;
    std::optional<Vector3> centerOfMass_;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    PhysicsWorld* world_ = nullptr;
    physics::internal::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
