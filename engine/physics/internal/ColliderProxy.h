#pragma once
// The physics world's record of one registered collider. A static or kinematic collider (and a trigger, or a
// mesh, on a dynamic body) is a Bullet object of its own; a solid convex collider of a dynamic body is a
// child of that body's compound shape instead.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/Pose.h"

namespace engine {
class Collider;
}

namespace engine::physics::internal {

struct BodyProxy;

enum class Motion { Static, Kinematic, Dynamic };

struct ColliderProxy {
    // Tags Bullet objects (user index) so that a hit finds its way back to the collider.
    static constexpr int kTag = 1;

    Collider* collider = nullptr;
    std::size_t slot = 0;                     // index in the world's list
    std::unique_ptr<btCollisionShape> shape;  // nullptr: no geometry, nothing in Bullet
    std::unique_ptr<btRigidBody> object;      // own Bullet object; nullptr for a compound child
    BodyProxy* body = nullptr;                // the registered body it is attached to
    Motion motion = Motion::Static;
    int childIndex = -1;   // place in the body's compound (Motion::Dynamic)
    Pose pose;             // the collider's object as last pushed
    Vector3 bodyPosition;  // shape pose in the body's frame (Motion::Dynamic)
    Quaternion bodyRotation;
    Transform* parent = nullptr;  // the object's parent when attached
    int layer = 0;                // the object's layer when last filtered
    bool trigger = false;
};

}  // namespace engine::physics::internal
