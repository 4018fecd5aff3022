#include "app/DataFolder.h"

namespace app {

std::filesystem::path DataFolder::standard(const std::string& xdgDataHome, const std::string& home) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return std::filesystem::path(xdgDataHome) / "cellgate";
    if (!home.empty()) return std::filesystem::path(home) / ".local/share/cellgate";
    return {};
}

}  // namespace app
