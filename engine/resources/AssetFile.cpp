/*
 * Finds a resource file and reads it whole, keeping its bytes with a label such as "Material
 * 'Materials/Red'" that reject() later puts before the reason.
 */
#include "engine/resources/AssetFile.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::resources {

std::optional<AssetFile> AssetFile::read(std::string_view kind, std::string_view name, std::string_view extension) {
    std::string label = std::string(kind) + " '" + std::string(name) + "'";
    auto path = Resources::find(name, extension);
    // A path not found and a failed read both leave bytes empty, so past the check below path is
    // known to be set.
    auto bytes = path ? Resources::readFile(*path) : std::nullopt;
    if (!bytes) {
        std::filesystem::path expected = Resources::root() / (std::string(name) + std::string(extension));
        Log::error(label + " not found: no file " + expected.string());
        return std::nullopt;
    }
    return AssetFile(std::move(label), std::move(*path), std::move(*bytes));
}

void AssetFile::reject(std::string_view reason) const {
    Log::error(label_ + " (" + path_.string() + "): " + std::string(reason));
}

}  // namespace engine::resources
