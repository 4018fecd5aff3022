#pragma once
// Renderers recoloured by a highlight, each with the materials it had before, so that the highlight can be undone.
// The placement tool's delete highlight and the ghost's blocker tint both keep their renderers this way.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace editor {

struct MaterialRecord {
    std::vector<engine::Ref<engine::Renderer>> meshes;
    // Entry i: the materials of renderer i before it was recoloured.
    std::vector<std::vector<std::shared_ptr<engine::Material>>> materilas;

    // Records every renderer of the object and its children (inactive ones too) with its materials and gives it
    // the material that `recolour` makes from the renderer. Renderers tagged `skipTag` are left as they are
    // (an empty tag skips none).
    static MaterialRecord recolour(
        engine::GameObject& object,
        const std::function<std::shared_ptr<engine::Material>(const engine::Renderer&)>& recolour,
        const std::string& skipTag = {});

    // Gives every renderer that still lives its former materials back.
    void restore() const;
};

}  // namespace editor
