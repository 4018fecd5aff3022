#pragma once
// One hit of a ray cast or shape cast. The collider and body are weak references: a stored hit reads as
// empty once what it hit is destroyed.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

struct RaycastHit {
    Vector3 point;
    // Faces the ray's origin.
    Vector3 normal;
    // From the ray's origin to the point (for a sphere cast: how far the sphere travelled).
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;

    // The hit collider's object; nullptr when there was no hit or the collider is gone.
    GameObject* gameObject() const;
};

}  // namespace engine
