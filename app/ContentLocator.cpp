#include "app/ContentLocator.h"

#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// Every content folder holds the scene the game starts in.
constexpr const char* kStartupSceneFile = "scenes/Startup.json";
constexpr const char* kInstalledContent = "share/cellgate/content";

}  // namespace

std::vector<fs::path> ContentLocator::candidates(const std::string& asked, const std::string& fromEnvironment,
                                                 const fs::path& executable) {
    // An asked-for folder is the only one: a mistyped --content must not quietly start another copy of the game.
    if (!asked.empty()) return {fs::path(asked)};
    std::vector<fs::path> folders;
    if (!fromEnvironment.empty()) folders.emplace_back(fromEnvironment);
    if (!executable.empty()) {
        fs::path dir = executable.parent_path();
        folders.push_back(dir / "content");
        folders.push_back(dir.parent_path() / kInstalledContent);
    }
    return folders;
}

engine::Result<fs::path> ContentLocator::find(const std::vector<fs::path>& candidates) {
    std::string looked;
    for (const fs::path& folder : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(folder / kStartupSceneFile, ec)) return engine::Result<fs::path>::success(folder);
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    return engine::Result<fs::path>::failure("no game content found (looked in " + looked + ")");
}

fs::path ContentLocator::runningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

}  // namespace app
