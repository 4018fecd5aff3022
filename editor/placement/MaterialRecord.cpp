/*
 * Swaps the materials of an object's renderers and keeps the old ones for undoing. The two lists
 * grow together, so an index means the same renderer in both.
 */
#include "editor/placement/MaterialRecord.h"

namespace editor {

MaterialRecord MaterialRecord::recolour(
    engine::GameObject& object,
    const std::function<std::shared_ptr<engine::Material>(const engine::Renderer&)>& recolour,
    const std::string& skipTag) {
    MaterialRecord record;
    for (engine::Renderer* renderer : object.getComponentsInChildren<engine::Renderer>(true)) {
        if (!skipTag.empty() && renderer->compareTag(skipTag)) continue;
        record.meshes.emplace_back(renderer);
        // Read before the new material is set, otherwise the record would hold the highlight
        // itself.
        record.materilas.push_back(renderer->sharedMaterials());
        renderer->setSharedMaterial(recolour(*renderer));
    }
    return record;
}

void MaterialRecord::restore() const {
    // A renderer destroyed in the meantime reads as null and is skipped, while its entry keeps the
    // indices aligned.
    for (std::size_t i = 0; i < meshes.size(); ++i)
        if (engine::Renderer* renderer = meshes[i].get()) renderer->setSharedMaterials(materilas[i]);
}

}  // namespace editor
