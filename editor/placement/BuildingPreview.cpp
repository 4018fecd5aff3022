/*
 * Decides in each fixed step whether the ghost may be placed, and shows the answer by its tint.
 * Objects overlapping its trigger boxes are recoloured with mat_viev when they enter and get their
 * look back when they leave. The lists old_triggerids and save_all_materials run in parallel:
 * entry i of one belongs to entry i of the other, so they must grow, shrink and clear together.
 * remove_previe gives back the look of whatever is still recoloured.
 */
#include "editor/placement/BuildingPreview.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace editor {

namespace {

constexpr engine::Color32 kLocked{120, 0, 0, 0};
constexpr engine::Color32 kUnlocked{0, 149, 27, 0};
// Squared length, so a ghost within 0.00001 units of the origin counts as not yet posed.
constexpr float kParkedDistanceSquared = 1e-10f;

}  // namespace

// Overwrites both lock colours, whatever was set before, and gathers the renderers that tint works
// on.
void BuildingPreview::start() {
    lockColor = kLocked;
    unlockColor = kUnlocked;
    _meshRenderer.clear();
    for (engine::Renderer* renderer : gameObject().getComponentsInChildren<engine::Renderer>(true))
        _meshRenderer.emplace_back(renderer);
}

std::vector<engine::GameObject*> BuildingPreview::blockers() const {
    const engine::Transform& frame = transform();
    std::vector<engine::GameObject*> found;
    for (const trigger_param& box : triggers) {
        const engine::Vector3 offset = box.transform_trigger;
        // The offset runs along the ghost's own axes, so the boxes turn with it: an offset of (0,
        // 0, 2) stays two units ahead along its forward direction.
        const engine::Vector3 centre =
            frame.position() + frame.right() * offset.x + frame.up() * offset.y + frame.forward() * offset.z;
        for (engine::Collider* collider : engine::Physics::overlapBox(
                 centre, box.scale_trigger / 2.0f, frame.rotation(), static_cast<std::uint32_t>(layerMask))) {
            engine::GameObject* object = &collider->gameObject();
            // An object with several colliders, or one touching several boxes, is listed once.
            if (std::find(found.begin(), found.end(), object) == found.end()) found.push_back(object);
        }
    }
    return found;
}

void BuildingPreview::fixedUpdate() {
    const std::vector<engine::GameObject*> now = blockers();
    for (engine::GameObject* object : now) {
        const bool known = std::any_of(old_triggerids.begin(), old_triggerids.end(),
                                       [object](const engine::Ref<engine::GameObject>& old) { return old == object; });
        // Recolouring a known object again would record mat_viev as its own look, and the real one
        // would be lost.
        if (known) continue;
        old_triggerids.emplace_back(object);
        save_all_materials.push_back(
            materials::recolour(*object, [this](const engine::Renderer&) { return mat_viev; }));
    }
    // Blockers that left get their own look back in the same step.
    for (std::size_t i = old_triggerids.size(); i-- > 0;) {
        // Walking from the back keeps erasing simple: with three entries, dropping entry 1 moves
        // only entry 2, which has already been checked. Entries whose object was destroyed are
        // dropped as well.
        engine::GameObject* object = old_triggerids[i].get();
        if (object && std::find(now.begin(), now.end(), object) != now.end()) continue;
        save_all_materials[i].restore();
        old_triggerids.erase(old_triggerids.begin() + static_cast<std::ptrdiff_t>(i));
        save_all_materials.erase(save_all_materials.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A ghost at the origin is never placeable and keeps its last tint, but blockers there are
    // still recoloured and restored above.
    if (transform().position().sqrMagnitude() < kParkedDistanceSquared) {
        vspomogatel = false;
        return;
    }
    // A ghost without trigger boxes finds no blockers and is placeable wherever it is posed.
    vspomogatel = now.empty();
    tint(vspomogatel ? unlockColor : lockColor);
}

void BuildingPreview::tint(engine::Color32 colour) {
    for (const engine::Ref<engine::Renderer>& ref : _meshRenderer) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        const std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
        // Only parts drawn with the ghost shader are tinted; other renderers keep their material
        // untouched.
        if (!shared || shared->shaderName() != kGhostShader) continue;
        const std::shared_ptr<engine::Material> own = renderer->material();
        own->setColor("_Color0", colour.toColor());
        own->setRenderQueue(kGhostRenderQueue);
    }
}

// Clearing both lists means a later fixed step would record remaining blockers afresh, from their
// restored look.
void BuildingPreview::remove_previe() {
    for (const materials& record : save_all_materials) record.restore();
    old_triggerids.clear();
    save_all_materials.clear();
}

}  // namespace editor
