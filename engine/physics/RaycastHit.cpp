/*
 * Resolves a hit's weak collider reference at call time, so an empty one gives nullptr.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    Collider* hit = collider.get();
    return hit ? &hit->gameObject() : nullptr;
}

}  // namespace engine
