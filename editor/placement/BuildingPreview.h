#pragma once
// The ghost of a prop about to be placed: every physics step it looks for objects inside its overlap boxes,
// recolours them while they block it, and tints itself free or blocked. A ghost parked at the origin (nothing
// aimed at, or a face the prop may not take) is never placeable.

#include <cstdint>
#include <memory>
#include <vector>

#include "editor/placement/MaterialRecord.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace editor {

class BuildingPreview : public engine::Behaviour {
public:
    using materials = MaterialRecord;

    // One overlap box in the ghost's frame: centre offset along right, up and forward, and full size.
    struct trigger_param {
        engine::Vector3 transform_trigger;
        engine::Vector3 scale_trigger;
        ENGINE_REFLECT(trigger_param, transform_trigger, scale_trigger)
    };

    // The shader whose "_Color0" tints a ghost.
    static constexpr const char* kGhostShader = "Custom/Selection";
    static constexpr int kGhostRenderQueue = 3000;

    bool vspomogatel = false;  // placeable now
    std::int32_t layerMask = 0;
    std::shared_ptr<engine::Material> mat_viev;
    std::vector<trigger_param> triggers;
    engine::Color32 lockColor;
    engine::Color32 unlockColor;
    std::vector<engine::Ref<engine::Renderer>> _meshRenderer;
    std::vector<engine::Ref<engine::GameObject>> old_triggerids;
    std::vector<materials> save_all_materials;  // parallel to old_triggerids

    ENGINE_REFLECT(BuildingPreview, layerMask, mat_viev, triggers)

    void start() override;
    // The overlap test, the blocker recolouring and the tint.
    void fixedUpdate() override;
    // Gives every recoloured blocker its materials back (the ghost is being dropped).
    void remove_previe();

private:
    std::vector<engine::GameObject*> blockers() const;
    void tint(engine::Color32 colour);
};

}  // namespace editor
