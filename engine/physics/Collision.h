#pragma once
// What a behaviour learns about a collision contact (Behaviour::onCollisionEnter and the others). The
// pointers are valid during the callback; keep a Ref to hold on to a collider or body.

#include <array>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward this one.
    Vector3 normal;
    // Negative while the colliders overlap.
    float separation = 0.0f;
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;      // the other collider
    RigidBody* rigidbody = nullptr;    // the body the other collider is attached to, or nullptr
    GameObject* gameObject = nullptr;  // the other collider's object
    Collider* thisCollider = nullptr;  // the receiving object's collider of this contact
    // This collider's velocity minus the other's at the moment of the contact.
    Vector3 relativeVelocity;
    // The touching points of this step; none on exit.
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;
};

}  // namespace engine
