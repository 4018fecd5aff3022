/*
 * Turns meshes and textures into GL objects on first request and hands back the same object until
 * the asset's counters move. texture() passes render textures on to target(), so both routes share
 * one picture. endFrame() may free entries, so a pointer or reference handed out earlier should
 * not be kept past it.
 */
#include "engine/gl/GlResourceCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

const GlMeshBuffer* GlResourceCache::mesh(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    MeshEntry& entry = meshes_[mesh->assetId()];
    if (!entry.buffer) {
        entry.buffer = std::make_unique<GlMeshBuffer>();
        entry.revision = mesh->revision() + 1;  // forces the first upload
    }
    if (entry.revision != mesh->revision()) {
        entry.buffer->upload(*mesh);
        entry.revision = mesh->revision();
        entry.owner = mesh;
    }
    return entry.buffer.get();
}

GLuint GlResourceCache::texture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    if (auto* render = dynamic_cast<const RenderTexture*>(texture.get())) {
        if (!render->isCreated()) return 0;
        return target(*render, std::static_pointer_cast<const RenderTexture>(texture)).colorTexture();
    }
    auto* pixels = dynamic_cast<const Texture2D*>(texture.get());
    if (!pixels) return 0;
    TextureEntry& entry = textures_[texture->assetId()];
    if (!entry.texture) {
        entry.texture = std::make_unique<GlTexture>();
        // A number that cannot match makes the upload below run, which also sets owner; an entry
        // without an owner would count as expired in endFrame().
        entry.revision = texture->revision() + 1;
    }
    if (entry.revision != texture->revision()) {
        entry.texture->upload(*pixels);
        entry.revision = texture->revision();
        entry.owner = texture;
    }
    return entry.texture->id();
}

GlRenderTarget& GlResourceCache::target(const RenderTexture& texture,
                                        const std::shared_ptr<const RenderTexture>& owner) {
    TargetEntry& entry = targets_[texture.assetId()];
    // A new generation replaces the whole target, which ends the life of references returned for
    // the old one. The sampling number starts off by one so the new colour texture gets its modes
    // below.
    if (!entry.target || entry.generation != texture.generation()) {
        entry.target = std::make_unique<GlRenderTarget>(texture.width(), texture.height(), texture.depth());
        entry.generation = texture.generation();
        entry.samplingRevision = texture.revision() + 1;
    }
    if (entry.samplingRevision != texture.revision()) {
        glBindTexture(GL_TEXTURE_2D, entry.target->colorTexture());
        GlTexture::applySampling(texture, false);
        entry.samplingRevision = texture.revision();
    }
    // Once tied to an owner, the entry stays tied even when later calls pass none.
    if (owner && !entry.owned) {
        entry.owner = owner;
        entry.owned = true;
    }
    entry.lastUsed = frame_;
    return *entry.target;
}

void GlResourceCache::endFrame() {
    ++frame_;
    std::erase_if(meshes_, [](const auto& item) { return item.second.owner.expired(); });
    std::erase_if(textures_, [](const auto& item) { return item.second.owner.expired(); });
    std::erase_if(targets_, [this](const auto& item) {
        const TargetEntry& entry = item.second;
        // With kIdleFrames at 300, an unowned target last used in frame 10 is kept while frame_ is
        // 310 and freed when it reaches 311.
        return entry.owned ? entry.owner.expired() : frame_ - entry.lastUsed > kIdleFrames;
    });
}

}  // namespace engine::gl
