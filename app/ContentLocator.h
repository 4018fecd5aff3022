#pragma once
// Where the game's content is: the folder asked for on the command line, else the one named by CELLGATE_CONTENT,
// else "content" beside the executable (the build tree keeps a link there), else the installed data folder
// "share/cellgate/content" beside the executable's "bin".

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace app {

class ContentLocator {
public:
    // The folders to look in, in order; empty inputs add nothing.
    static std::vector<std::filesystem::path> candidates(const std::string& asked, const std::string& fromEnvironment,
                                                         const std::filesystem::path& executable);
    // The first candidate that holds the start-up scene; fails naming every folder looked in.
    static engine::Result<std::filesystem::path> find(const std::vector<std::filesystem::path>& candidates);
    // The running executable's own path, empty when the system does not tell it.
    static std::filesystem::path runningExecutable();
};

}  // namespace app
