#pragma once
// Copies of live objects: the object with its children and components, every registered field copied, references
// into the original tree moved to their copies in the clone (references elsewhere are kept).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::resources {

class ObjectCloner {
public:
    // A clone of `original` with its root at this world pose, under `parent` when given (else a root of the active
    // scene), named like the original with "(Clone)" added. Name, tag, layer, active flags, local poses and the
    // behaviours' enabled flags are copied; unregistered state of a component starts at its defaults. Every new
    // behaviour of an active object has woken and been enabled when it returns. nullptr, with an error and nothing
    // made, when the original or the parent was destroyed or a component's type is not registered.
    static GameObject* clone(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // The same with the root at the original's local pose, local to `parent`.
    static GameObject* clone(GameObject& original, Transform* parent = nullptr);
};

}  // namespace engine::resources
