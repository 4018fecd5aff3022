#pragma once
// The segment panel of a flip-panel wall: one image per segment, white for a raised segment and black for a
// lowered one; pressing an image flips that segment.

#include <cstdint>
#include <vector>

#include "editor/placement/SettingsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextureRef.h"
#include "engine/ui/UiCodecs.h"

namespace editor {

class SecretPanelSettings : public SettingsPanel {
public:
    engine::Ref<engine::GameObject> UIOptionSecretPanel;
    engine::Ref<level::ObjDataSave> TargetSecretPanel;
    engine::TextureRef White;
    engine::TextureRef Black;
    std::vector<engine::Ref<engine::RawImage>> rawImages;

    ENGINE_REFLECT(SecretPanelSettings, UIOptionSecretPanel, White, Black, rawImages)

    bool opensHandle(std::string_view handleName) const override { return handleName == "SecretPanel"; }
    void openFor(level::ObjDataSave& target) override;

    // Shows the panel, paints each segment's image from its state and turns the wall's segments to match.
    // Does nothing without a live target.
    void Generation();
    // Flips segment id (0 to 1, anything else to 0), then Generation. An id the wall has no state for changes
    // nothing.
    void Aktiv(std::int32_t id);
};

}  // namespace editor
