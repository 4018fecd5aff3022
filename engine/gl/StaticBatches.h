#pragma once
// Static meshes merged for drawing: for each layer and material, one mesh in world space holding the meshes
// of the merged renderers. A merged renderer is drawn through its batches, each batch once per camera when
// any of its renderers is in view. When a merged renderer is destroyed or disabled, or its mesh or materials
// are replaced, its batches are dissolved and their renderers draw on their own again. Merged objects are
// static: one moved later keeps its old place in the batch.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace engine::gl {

class StaticBatches {
public:
    struct Batch {
        int layer;
        std::shared_ptr<Material> material;
        std::shared_ptr<Mesh> mesh;
    };

    StaticBatches();
    ~StaticBatches();

    // Merges the renderers (those without a mesh are skipped). A renderer merged before leaves its old
    // batches, which are dissolved.
    void combine(const std::vector<MeshRenderer*>& renderers);
    // Dissolves the batches whose renderers changed (see the top of this file). Called once per frame.
    void prune();
    // The batches that draw renderer; empty when it draws on its own.
    const std::vector<const Batch*>& batchesOf(const Renderer& renderer) const;
    std::size_t size() const { return groups_.size(); }

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
    };
    struct Group {
        Batch batch;
        std::vector<Member> members;
    };

    bool stale(const Member& member) const;
    void dissolve(const std::vector<std::size_t>& groups);
    void index();

    std::vector<std::unique_ptr<Group>> groups_;
    std::unordered_map<int, std::vector<const Batch*>> byRenderer_;  // by instance id
};

}  // namespace engine::gl
