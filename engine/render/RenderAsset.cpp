/*
 * Numbers new and copied assets from one process-wide counter; a copy takes the name but starts at
 * revision 0.
 */
#include "engine/render/RenderAsset.h"

#include <atomic>

namespace engine {

namespace {

std::uint64_t nextAssetId() {
    static std::atomic<std::uint64_t> counter{0};
    // Incremented before use, so the first id is 1.
    return ++counter;
}

}  // namespace

RenderAsset::RenderAsset() : assetId_(nextAssetId()) {}

RenderAsset::RenderAsset(const RenderAsset& other) : assetId_(nextAssetId()), name_(other.name_) {}

RenderAsset& RenderAsset::operator=(const RenderAsset& other) {
    if (this != &other) {
        name_ = other.name_;
        touch();
    }
    return *this;
}

}  // namespace engine
