#pragma once
// The file an asset loader reads: "<name><extension>" under the resource root. Loaders read it and report what is
// wrong with it here, so every missing or malformed asset is logged alike, naming the asset and its file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::resources {

class AssetFile {
public:
    // The file's bytes. Absent, after an error naming the asset and the file looked for ("Material 'Materials/Red'
    // not found: no file <root>/Materials/Red.json"), when there is no such file or it cannot be read.
    static std::optional<AssetFile> read(std::string_view kind, std::string_view name, std::string_view extension);

    const std::string& bytes() const { return bytes_; }
    const std::filesystem::path& path() const { return path_; }

    // Logs an error naming the asset and its file with the reason it could not be loaded
    // ("Material 'Materials/Red' (<path>): shader: missing").
    void reject(std::string_view reason) const;

private:
    AssetFile(std::string label, std::filesystem::path path, std::string bytes)
        : label_(std::move(label)), path_(std::move(path)), bytes_(std::move(bytes)) {}

    std::string label_;  // "Material 'Materials/Red'"
    std::filesystem::path path_;
    std::string bytes_;
};

}  // namespace engine::resources
