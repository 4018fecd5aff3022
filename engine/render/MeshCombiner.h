#pragma once
// Merges the static meshes below a root once a level is built, so they draw as one (the headless backend
// only records it). Objects count as static once marked with RenderSystem::markStatic or by a StaticGeometry part.

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Transform;

class MeshCombiner : public Behaviour {
public:
    // The root whose meshes are merged: its own object's transform until another is set.
    Transform& root() const;
    // nullptr goes back to its own transform.
    void setRoot(Transform* root) { root_ = root; }

    // Hands the enabled mesh renderers (with a mesh) of the active static objects below the root, root
    // included, to the drawing backend to merge. Returns how many there were.
    std::size_t combine();

    // The root is set by code (a level builder); a template puts the combiner on the root itself.
    ENGINE_REFLECT(MeshCombiner)

private:
    Ref<Transform> root_;
};

}  // namespace engine
