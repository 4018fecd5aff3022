#pragma once
// The resource root: files under one folder (content/ by default) found by resource name, which is the file's path
// below the root without its extension ("Url", "PropsInfo/_Sector", "scenes/Startup"). Text resources are .txt or
// .json files; data assets are .json records of a registered type.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace engine::resources {

class Resources {
public:
    // The name of the file in a folder that declares the folder's load order: one resource name (without the
    // folder) per line.
    static constexpr std::string_view kOrderFile = "_order.list";

    // Starts as the folder named by the environment variable CELLGATE_CONTENT when it is set, else "content" in the
    // working directory.
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);

    // The file of `name` with this extension (".json") when it exists. Absent also for a name that would leave the
    // root (an empty part, ".", "..", a leading "/" or a backslash).
    static std::optional<std::filesystem::path> find(std::string_view name, std::string_view extension);

    // The whole text of "<name>.txt", else "<name>.json", byte for byte. Absent when neither exists or cannot be read.
    static std::optional<std::string> loadText(std::string_view name);

    // The resource names ("PropsInfo/_Sector") of the files with this extension directly in `folder` ("" for the
    // root), in load order: first the names the folder's order file lists, in its order, then the others sorted by
    // their bytes. A listed name without a file is skipped with a warning. Empty when the folder does not exist.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);

    // The data asset "<name>.json" read as a T. Absent, with an error naming the file, when it is missing or does
    // not read as a T.
    template <reflect::Reflected T>
    static std::optional<T> load(std::string_view name);

    // Every data asset of the folder in load order; one that fails to read is left out after its error.
    template <reflect::Reflected T>
    static std::vector<T> loadAll(std::string_view folder);

    // The bytes of a file; absent when it cannot be read.
    static std::optional<std::string> readFile(const std::filesystem::path& file);
};

template <reflect::Reflected T>
std::optional<T> Resources::load(std::string_view name) {
    auto file = find(name, ".json");
    auto text = file ? readFile(*file) : std::nullopt;
    if (!text) {
        Log::error("Data asset '" + std::string(name) + "' not found: no file " +
                   (root() / (std::string(name) + ".json")).string());
        return std::nullopt;
    }
    auto record = json::read<T>(*text);
    if (!record) {
        Log::error("Data asset '" + std::string(name) + "' (" + file->string() + "): " + record.error());
        return std::nullopt;
    }
    return std::move(record).value();
}

template <reflect::Reflected T>
std::vector<T> Resources::loadAll(std::string_view folder) {
    std::vector<T> out;
    for (const std::string& name : list(folder, ".json"))
        if (auto asset = load<T>(name)) out.push_back(std::move(*asset));
    return out;
}

}  // namespace engine::resources
