#pragma once
// The persistent data directory, where the game keeps its settings and saved files, and whole-file writes into it
// that never leave a half-written file behind: the text goes to a temporary file beside the target, which then
// replaces the target in one rename.

#include <filesystem>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class DataDirectory {
public:
    // The directory set last; before any, $CELLGATE_DATA_DIR, else ~/.local/share/cellgate.
    static std::filesystem::path path();
    static void setPath(std::filesystem::path directory);

    // Writes the whole file through a temporary file and a rename; on failure the old file is untouched and the
    // error names the step that failed.
    static Result<> replaceFile(const std::filesystem::path& file, std::string_view text);
};

}  // namespace engine
