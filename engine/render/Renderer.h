#pragma once
// Base of everything drawn with materials (mesh renderers, line renderers). Enabled renderers of active
// objects are listed with the render system for the backends. Materials are shared assets; material() gives
// this renderer a copy of its own on first use, so changing it leaves the other users of the shared one
// alone.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
public:
    // The box around what is drawn, in world space.
    virtual Bounds bounds() const = 0;

    // The materials as set, with this renderer's own copies where it made them.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Replaces all materials; copies made earlier are dropped.
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adding it when there is none).
    void setSharedMaterial(std::shared_ptr<Material> material);

    // The first material as this renderer's own copy, made on the first call (named after the original with
    // " (Instance)"); null when there is no material.
    std::shared_ptr<Material> material();
    // Every material as this renderer's own copy.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Same as setSharedMaterial: the given material is used as it is, shared with whoever else holds it.
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

    ENGINE_REFLECT(Renderer, (sharedMaterials, setSharedMaterials))

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void makeOwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;  // per slot: materials_[slot] is this renderer's copy
};

}  // namespace engine
