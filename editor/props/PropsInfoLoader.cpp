/*
 * Reads the prop table from a folder of JSON files, one prop per file. Names listed in the order
 * file come first, then the remaining files sorted by name; a file that is missing or does not
 * parse is logged and left out. The overload taking a folder returns the table unchecked, while
 * the one without arguments picks the folder and runs the check.
 */
#include "editor/props/PropsInfoLoader.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace editor {

namespace {

constexpr const char* kOrderFile = "order.txt";

std::optional<std::string> readText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, so listedNames has to strip carriage returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> listedNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    auto text = readText(folder / kOrderFile);
    // A missing order file is no error: all props then load in name order.
    if (!text) return names;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

std::optional<PropsID> readProp(const std::filesystem::path& file) {
    auto text = readText(file);
    if (!text) {
        engine::Log::error("Prop file " + file.string() + " is missing");
        return std::nullopt;
    }
    auto prop = engine::json::read<PropsID>(*text);
    if (!prop) {
        engine::Log::error("Prop file " + file.string() + ": " + prop.reason());
        return std::nullopt;
    }
    return std::move(prop).value();
}

}  // namespace

std::filesystem::path contentRoot() {
    const char* root = std::getenv("CELLGATE_CONTENT");
    // An unset or empty variable falls back to a path relative to the working directory.
    return root && *root ? std::filesystem::path(root) : std::filesystem::path("content");
}

PropsTable loadPropsInfo(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        engine::Log::error("Prop folder " + folder.string() + " is missing");
        return {};
    }
    std::vector<std::string> order = listedNames(folder);
    std::set<std::string> listed(order.begin(), order.end());
    std::vector<std::string> rest;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!item.is_regular_file() || item.path().extension() != ".json") continue;
        std::string name = item.path().stem().string();
        if (!listed.count(name)) rest.push_back(name);
    }
    // Directory iteration has no fixed order, so sorting keeps entry positions the same between
    // runs. If Sector is listed and Fog and Button are not, the order is Sector, Button, Fog.
    std::sort(rest.begin(), rest.end());
    order.insert(order.end(), rest.begin(), rest.end());

    std::vector<PropsID> entries;
    // A prop that fails to load leaves no gap, so those after it move up one position.
    for (const std::string& name : order)
        if (auto prop = readProp(folder / (name + ".json"))) entries.push_back(std::move(*prop));
    return PropsTable(std::move(entries));
}

PropsTable loadPropsInfo() {
    PropsTable table = loadPropsInfo(contentRoot() / "PropsInfo");
    table.check();
    return table;
}

}  // namespace editor
