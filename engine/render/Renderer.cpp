/*
 * Keeps two parallel vectors, the materials and a flag per slot, and swaps a shared material for a
 * private duplicate the first time a caller asks for one. The setters put a slot back to shared by
 * clearing its flag, so the next request duplicates again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Sized from the vector just moved in, so both vectors keep equal length and makeOwnCopy can
    // index either by slot.
    ownCopy_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    ownCopy_.front() = false;
}

void Renderer::makeOwnCopy(std::size_t slot) {
    // A null slot stays unflagged, so a material set there later can still be copied.
    if (ownCopy_[slot] || !materials_[slot]) return;
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->setName(materials_[slot]->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    ownCopy_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    makeOwnCopy(0);
    return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) makeOwnCopy(slot);
    return materials_;
}

void Renderer::onEnable() { runtime().system<RenderSystem>().add(*this); }

void Renderer::onDisable() { runtime().system<RenderSystem>().remove(*this); }

}  // namespace engine
