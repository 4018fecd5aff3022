/*
 * Picks the renderers a camera can see: alive, on a layer in its culling mask, and with bounds
 * touching its frustum.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"

namespace engine {

std::vector<const Renderer*> RenderWorld::visibleRenderers(const Camera& camera) const {
    Frustum frustum = camera.frustum();
    std::vector<const Renderer*> visible;
    for (const Renderer* renderer : renderers_) {
        if (!renderer->isAlive()) continue;
        int layer = renderer->gameObject().layer();
        // Shifting by less than 0 or more than 31 is undefined, hence the range test first. Layer
        // 5 needs mask bit 32.
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u) == 0) continue;
        if (frustum.intersects(renderer->bounds())) visible.push_back(renderer);
    }
    return visible;
}

}  // namespace engine
