#pragma once
// Walks the collider shapes behind a Bullet object: one for a collider's own object, one per child for a
// dynamic body's compound.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/ColliderProxy.h"

namespace engine::physics::internal {

// Calls fn(ColliderProxy&, const btCollisionShape&, const btTransform& worldPose) for each shape.
template <class Fn>
void forEachShape(const btCollisionObject& object, Fn&& fn) {
    if (object.getUserIndex() == ColliderProxy::kTag) {
        auto& proxy = *static_cast<ColliderProxy*>(object.getUserPointer());
        fn(proxy, *proxy.shape, object.getWorldTransform());
    } else if (object.getUserIndex() == BodyProxy::kTag) {
        auto& body = *static_cast<BodyProxy*>(object.getUserPointer());
        for (std::size_t i = 0; i < body.children.size(); ++i) {
            ColliderProxy& child = *body.children[i];
            fn(child, *child.shape, object.getWorldTransform() * body.compound->getChildTransform(static_cast<int>(i)));
        }
    }
}

// The collider proxy of a contact on `object` (childIndex names the compound child); nullptr for none.
inline ColliderProxy* proxyAt(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == ColliderProxy::kTag) return static_cast<ColliderProxy*>(object.getUserPointer());
    if (object.getUserIndex() != BodyProxy::kTag) return nullptr;
    auto& body = *static_cast<BodyProxy*>(object.getUserPointer());
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body.children.size()) return nullptr;
    return body.children[static_cast<std::size_t>(childIndex)];
}

// The world pose of a proxy's shape; the proxy must have a shape in Bullet.
inline btTransform shapePose(const ColliderProxy& proxy) {
    if (proxy.object) return proxy.object->getWorldTransform();
    return proxy.body->object->getWorldTransform() * proxy.body->compound->getChildTransform(proxy.childIndex);
}

}  // namespace engine::physics::internal
