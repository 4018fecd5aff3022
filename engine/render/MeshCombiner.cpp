/*
 * Collects the mesh renderers under the root that are enabled, have a mesh and count as static,
 * and passes them to the drawing backend in one call. That call is made even when none qualify,
 * and the count returned is of renderers handed over.
 */
#include "engine/render/MeshCombiner.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Transform& MeshCombiner::root() const { return root_ ? *root_ : transform(); }

std::size_t MeshCombiner::combine() {
    RenderSystem& system = runtime().system<RenderSystem>();
    Transform& top = root();
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* renderer : top.gameObject().getComponentsInChildren<MeshRenderer>()) {
        if (renderer->enabled() && renderer->mesh() && system.isStatic(renderer->gameObject()))
            merged.push_back(renderer);
    }
    system.backend().combineMeshes(top, merged);
    return merged.size();
}

}  // namespace engine
