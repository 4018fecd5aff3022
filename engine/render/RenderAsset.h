#pragma once
// Base of the things a renderer draws with (meshes, materials, textures): shared by value owners through
// shared_ptr, named, and versioned so that a drawing backend knows when to upload them again.

#include <cstdint>
#include <string>

namespace engine {

class RenderAsset {
public:
    virtual ~RenderAsset() = default;

    // Unique for the process and never reused, so a backend may key its uploads by it.
    std::uint64_t assetId() const { return assetId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Rises with every change a backend has to upload again.
    std::uint64_t revision() const { return revision_; }

protected:
    RenderAsset();
    // A copy is a new asset: it gets its own id.
    RenderAsset(const RenderAsset& other);
    // Assigning keeps this asset's id and counts as a change.
    RenderAsset& operator=(const RenderAsset& other);

    void touch() { ++revision_; }

private:
    std::uint64_t assetId_;
    std::string name_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
