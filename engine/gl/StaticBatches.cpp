/*
 * Groups renderers by layer and material, merges each group's meshes into one, and maps renderer
 * instance ids to the batches that draw them. That map holds raw pointers into the groups, so
 * combine and prune both rebuild it after dropping groups. Groups live on the heap, which keeps
 * those pointers good when the vector moves its elements.
 */
#include "engine/gl/StaticBatches.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine::gl {

namespace {

// Points at the filter's own shared_ptr, so use it before the filter can change.
const std::shared_ptr<Mesh>* meshOf(const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.getComponent<MeshFilter>();
    return filter && filter->mesh() ? &filter->mesh() : nullptr;
}

}  // namespace

StaticBatches::StaticBatches() = default;

StaticBatches::~StaticBatches() = default;

void StaticBatches::combine(const std::vector<MeshRenderer*>& renderers) {
    std::vector<std::size_t> touched;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (const Member& member : groups_[g]->members)
            if (std::find(renderers.begin(), renderers.end(), member.renderer.get()) != renderers.end()) {
                touched.push_back(g);
                break;
            }
    // A group goes whole even if one member is listed, as its merged mesh cannot give up a part.
    dissolve(touched);

    std::map<std::pair<int, Material*>, std::unique_ptr<Group>> building;
    std::map<std::pair<int, Material*>, std::vector<CombineInstance>> pieces;
    for (MeshRenderer* renderer : renderers) {
        const std::shared_ptr<Mesh>* mesh = meshOf(*renderer);
        if (!mesh) continue;
        Member member{renderer, *mesh, renderer->sharedMaterials()};
        int layer = renderer->gameObject().layer();
        std::vector<std::shared_ptr<Material>> slots = member.materials;
        // A null slot still gives a mesh without materials a batch.
        if (slots.empty()) slots.push_back(nullptr);
        for (const std::shared_ptr<Material>& material : slots) {
            auto key = std::make_pair(layer, material.get());
            // Two renderers with material A and one with A and B, all on one layer, give batch A
            // three pieces and batch B one.
            auto& group = building[key];
            if (!group) group = std::make_unique<Group>(Group{Batch{layer, material, nullptr}, {}});
            group->members.push_back(member);
            pieces[key].push_back(CombineInstance{*mesh, renderer->transform().localToWorldMatrix()});
        }
    }
    for (auto& [key, group] : building) {
        group->batch.mesh = std::make_shared<Mesh>();
        group->batch.mesh->setName("Combined Mesh");
        group->batch.mesh->combineMeshes(pieces[key]);
        groups_.push_back(std::move(group));
    }
    index();
}

// Meshes and materials are compared by pointer, so edits inside the same object go unnoticed.
bool StaticBatches::stale(const Member& member) const {
    const MeshRenderer* renderer = member.renderer.get();
    if (!renderer || !renderer->isActiveAndEnabled()) return true;
    const std::shared_ptr<Mesh>* mesh = meshOf(*renderer);
    return !mesh || *mesh != member.mesh || renderer->sharedMaterials() != member.materials;
}

void StaticBatches::prune() {
    std::vector<std::size_t> gone;
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (const Member& member : groups_[g]->members)
            if (stale(member)) {
                gone.push_back(g);
                break;
            }
    if (gone.empty()) return;
    dissolve(gone);
    index();
}

// Indices must ascend without repeats. Erasing from the back keeps the rest valid: for {1, 3}, 3
// goes first and 1 still names the same group.
void StaticBatches::dissolve(const std::vector<std::size_t>& groups) {
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(*it));
}

void StaticBatches::index() {
    byRenderer_.clear();
    for (const auto& group : groups_) {
        for (const Member& member : group->members)
            if (const MeshRenderer* renderer = member.renderer.get())
                byRenderer_[renderer->instanceId()].push_back(&group->batch);
    }
}

// The returned reference lasts until the map is next rebuilt.
const std::vector<const StaticBatches::Batch*>& StaticBatches::batchesOf(const Renderer& renderer) const {
    static const std::vector<const Batch*> none;
    auto it = byRenderer_.find(renderer.instanceId());
    return it == byRenderer_.end() ? none : it->second;
}

}  // namespace engine::gl
