/*
 * Maps resource names to files below a single root folder and reads or lists them. Names pass
 * staysInsideRoot before they are joined to the root, and a refused name looks the same to the
 * caller as an absent file. Filesystem errors are taken as error codes and also end as absent or
 * empty results, not exceptions.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace engine::resources {
namespace {

// The environment is consulted once, on the first call; a variable that is set but empty counts as
// unset. setRoot assigns through the returned reference, so later lookups see the new folder.
std::filesystem::path& rootFolder() {
    static std::filesystem::path root = [] {
        const char* fromEnvironment = std::getenv("CELLGATE_CONTENT");
        return std::filesystem::path(fromEnvironment && *fromEnvironment ? fromEnvironment : "content");
    }();
    return root;
}

// Every part between slashes is a plain name, so a resource name never reaches outside the root.
bool staysInsideRoot(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    // Takes one part per round: "scenes/Startup" gives "scenes", then "Startup", and passes.
    // "a//b", "/a" and "a/" each yield an empty part and fail.
    while (true) {
        std::size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

std::string_view trimmed(std::string_view line) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

const std::filesystem::path& Resources::root() { return rootFolder(); }

void Resources::setRoot(std::filesystem::path root) { rootFolder() = std::move(root); }

std::optional<std::filesystem::path> Resources::find(std::string_view name, std::string_view extension) {
    if (!staysInsideRoot(name)) return std::nullopt;
    // The extension is appended as text, so a dot in the name survives: "a.b" with ".json" becomes
    // "a.b.json".
    std::filesystem::path file = root() / (std::string(name) + std::string(extension));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::readFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> Resources::loadText(std::string_view name) {
    // The first file that exists decides: if the .txt is there but cannot be read, the .json is
    // not tried.
    for (std::string_view extension : {".txt", ".json"})
        if (auto file = find(name, extension)) return readFile(*file);
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    if (!folder.empty() && !staysInsideRoot(folder)) return {};
    std::filesystem::path directory = root() / std::string(folder);
    std::set<std::string> present;
    std::error_code ec;
    // A missing folder sets ec at once, so the loop does not run and the result is empty.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->path().extension().string() != extension) continue;
        present.insert(it->path().stem().string());
    }

    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> ordered;
    std::filesystem::path orderFile = directory / std::string(kOrderFile);
    if (auto order = readFile(orderFile)) {
        std::string_view rest = *order;
        while (!rest.empty()) {
            std::size_t end = rest.find('\n');
            std::string line(trimmed(rest.substr(0, end)));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            if (line.empty()) continue;
            // Erasing claims the name, so 0 means either no such file or a second listing. What
            // remains in present is the unlisted rest: files A, B and C with an order of C, A give
            // C, A, B.
            if (present.erase(line) == 0) {
                Log::warning(orderFile.string() + " lists '" + line +
                             "', which is not in the folder or was listed before");
                continue;
            }
            ordered.push_back(prefix + line);
        }
    }
    // std::set iterates in byte order of the names.
    for (const std::string& name : present) ordered.push_back(prefix + name);
    return ordered;
}

}  // namespace engine::resources
