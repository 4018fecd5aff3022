/*
 * Maps each asset type to its loader and the assets it has already produced, all held as
 * shared_ptr<void>. The templates in the header key both by typeid(T), which is what makes the
 * cast back to T valid.
 */
#include "engine/resources/Assets.h"

#include <unordered_map>
#include <utility>

#include "engine/resources/RootedCache.h"

namespace engine::resources {
namespace {

struct AssetType {
    std::function<std::shared_ptr<void>(std::string_view)> loader;
    RootedCache<std::shared_ptr<void>> loaded;
};

std::unordered_map<std::type_index, AssetType>& types() {
    static std::unordered_map<std::type_index, AssetType> all;
    return all;
}

}  // namespace

void Assets::setLoader(std::type_index type, ErasedLoader loader) {
    AssetType& entry = types()[type];
    entry.loader = std::move(loader);
    // Assets from the previous loader leave the cache, but holders of a shared_ptr keep theirs
    // alive.
    entry.loaded.clear();
}

bool Assets::hasLoader(std::type_index type) { return types().count(type) > 0; }

std::shared_ptr<void> Assets::load(std::type_index type, std::string_view name) {
    auto it = types().find(type);
    if (it == types().end()) return nullptr;
    // References into an unordered_map survive rehashing, so entry stays valid even if the loader
    // registers another type.
    AssetType& entry = it->second;
    if (auto* found = entry.loaded.find(name)) return *found;
    std::shared_ptr<void> asset = entry.loader(name);
    if (asset) entry.loaded.insert(name, asset);
    return asset;
}

}  // namespace engine::resources
