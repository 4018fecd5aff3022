/*
 * Looks up the object's MeshFilter on each call instead of caching its mesh, so a changed filter
 * takes effect at once; the raw pointer returned does not keep the mesh alive.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/WorldBounds.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* shown = mesh();
    if (!shown) return Bounds{transform().position(), Vector3::zero()};
    return worldBounds(shown->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine
