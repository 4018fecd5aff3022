/*
 * Shows and edits the segment states of one wall. openFor picks the wall and Aktiv flips one entry
 * of its list; both end in Generation, which paints the images and updates the wall from that same
 * list.
 */
#include "editor/placement/SecretPanelSettings.h"

#include "level/mechanisms/ObjDataSave.h"

namespace editor {

void SecretPanelSettings::openFor(level::ObjDataSave& target) {
    TargetSecretPanel = &target;
    Generation();
}

void SecretPanelSettings::Generation() {
    level::ObjDataSave* wall = TargetSecretPanel.get();
    if (!wall) return;
    if (engine::GameObject* panel = UIOptionSecretPanel.get()) panel->setActive(true);
    const std::vector<std::int32_t>& states = wall->SecretPanel.SecretPanels;
    // Stops at the shorter of the two lists; images beyond the wall's states keep the texture they
    // had.
    for (std::size_t i = 0; i < states.size() && i < rawImages.size(); ++i)
        if (engine::RawImage* image = rawImages[i].get()) image->texture = states[i] != 0 ? White : Black;
    wall->GenerationSecretPanel();
}

void SecretPanelSettings::Aktiv(std::int32_t id) {
    level::ObjDataSave* wall = TargetSecretPanel.get();
    // A negative id is turned away before the cast to an unsigned index.
    if (!wall || id < 0) return;
    std::vector<std::int32_t>& states = wall->SecretPanel.SecretPanels;
    const auto index = static_cast<std::size_t>(id);
    // States come from other players' maps, so the id is checked against what the wall really has.
    if (index >= states.size()) return;
    states[index] = states[index] == 0 ? 1 : 0;
    Generation();
}

}  // namespace editor
