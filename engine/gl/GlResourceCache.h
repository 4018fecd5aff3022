#pragma once
// What the backend uploaded for the scene's assets: meshes, 2-D textures and render textures, keyed by asset
// id (never reused) and refreshed when the asset's revision or creation count moves on. An upload lives as
// long as its asset: the cache holds a weak link where the asset's owner is known, and frees the upload once
// it expired. Render textures seen only by reference (effect buffers) are freed after kIdleFrames frames
// without use.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gl/GlMeshBuffer.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlTexture.h"

namespace engine {
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace engine::gl {

class GlResourceCache {
public:
    static constexpr long kIdleFrames = 300;

    // The uploaded mesh, refreshed when it changed; null for a missing or empty mesh.
    const GlMeshBuffer* mesh(const std::shared_ptr<const Mesh>& mesh);
    // The GL texture to sample for texture: a Texture2D's upload, a render texture's colour (made when first
    // seen); 0 for none or a render texture that is not created.
    GLuint texture(const std::shared_ptr<Texture>& texture);
    // The picture of a created render texture, made (transparent black) when first seen or re-created;
    // owner, when given, is the shared handle that keeps the texture alive.
    GlRenderTarget& target(const RenderTexture& texture, const std::shared_ptr<const RenderTexture>& owner = {});

    // Frees uploads whose asset is gone. Called once per frame.
    void endFrame();
    std::size_t size() const { return meshes_.size() + textures_.size() + targets_.size(); }

private:
    struct MeshEntry {
        std::uint64_t revision;
        std::weak_ptr<const Mesh> owner;
        std::unique_ptr<GlMeshBuffer> buffer;
    };
    struct TextureEntry {
        std::uint64_t revision;
        std::weak_ptr<const Texture> owner;
        std::unique_ptr<GlTexture> texture;
    };
    struct TargetEntry {
        std::uint64_t generation;
        std::uint64_t samplingRevision;
        std::weak_ptr<const RenderTexture> owner;
        bool owned;  // an owner was seen: freed when it expires, not when idle
        long lastUsed;
        std::unique_ptr<GlRenderTarget> target;
    };

    std::unordered_map<std::uint64_t, MeshEntry> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TargetEntry> targets_;
    long frame_ = 0;
};

}  // namespace engine::gl
