#pragma once
// The physics world's record of one registered rigid body. A dynamic body is one Bullet body whose compound
// shape holds its solid convex colliders; a kinematic body has no Bullet object (its colliders follow their
// transforms as kinematic objects).

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/Pose.h"

namespace engine {
class RigidBody;
}

namespace engine::physics::internal {

struct ColliderProxy;

struct BodyProxy {
    static constexpr int kTag = 2;

    RigidBody* body = nullptr;
    std::size_t slot = 0;
    std::unique_ptr<btCompoundShape> compound;  // dynamic only
    std::unique_ptr<btRigidBody> object;        // dynamic only
    std::vector<ColliderProxy*> children;       // compound order
    std::vector<ColliderProxy*> attached;       // every collider attached, children included
    Vector3 centerOfMass;                       // in the body object's frame, scaled
    Pose pose;                                  // the body object as last pushed or written back
    Vector3 velocityBeforeStep;                 // what contacts of the step report as its impact velocity

    bool dynamic() const { return object != nullptr; }
};

}  // namespace engine::physics::internal
