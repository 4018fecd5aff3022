/*
 * Keeps one entry per asset type, holding its loader and the assets loaded so far with their types
 * erased. load() looks in that cache first and runs the loader only on a miss. The cache shares
 * ownership, so a loaded asset stays alive until its type's loader is replaced.
 */
#include "engine/resources/Assets.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/resources/Resources.h"

namespace engine::resources {
namespace {

struct AssetType {
    std::function<std::shared_ptr<void>(std::string_view)> loader;
    // Keyed by root and name, so a test that moves the root never sees another root's asset.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>, std::less<>> loaded;
};

std::unordered_map<std::type_index, AssetType>& types() {
    static std::unordered_map<std::type_index, AssetType> all;
    return all;
}

}  // namespace

void Assets::setLoader(std::type_index type, ErasedLoader loader) {
    AssetType& entry = types()[type];
    entry.loader = std::move(loader);
    entry.loaded.clear();
}

// Only setLoader creates entries; load() uses find, so asking for an unknown type does not make it
// look registered.
bool Assets::hasLoader(std::type_index type) { return types().count(type) > 0; }

std::shared_ptr<void> Assets::load(std::type_index type, std::string_view name) {
    auto it = types().find(type);
    if (it == types().end()) return nullptr;
    // References to unordered_map elements survive rehashing, so entry stays valid even if the
    // loader registers another type.
    AssetType& entry = it->second;
    std::pair<std::string, std::string> key{Resources::root().string(), std::string(name)};
    if (auto found = entry.loaded.find(key); found != entry.loaded.end()) return found->second;
    std::shared_ptr<void> asset = entry.loader(name);
    if (asset) entry.loaded.emplace(std::move(key), asset);
    return asset;
}

}  // namespace engine::resources
