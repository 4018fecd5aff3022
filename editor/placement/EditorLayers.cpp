/*
 * Fills in the names of layers 8, 9 and 10 in the physics settings; a layer that already has a
 * name keeps it.
 */
#include "editor/placement/EditorLayers.h"

#include "engine/physics/Physics.h"

namespace editor {

void EditorLayers::name() {
    engine::PhysicsSettings& settings = engine::Physics::settings();
    const std::pair<int, const char*> names[] = {
        {kSectorChild, "SectorChild"}, {kMechanismSetting, "Mechanism Setting"}, {kMeh, "meh"}};
    for (const auto& [layer, text] : names)
        if (settings.layerName(layer).empty()) settings.setLayerName(layer, text);
}

}  // namespace editor
