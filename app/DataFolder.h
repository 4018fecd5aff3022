#pragma once
// Where a player's settings and maps are kept when the command line names no folder: "cellgate" in the user's
// data folder ($XDG_DATA_HOME, else ~/.local/share), so a game started from the desktop keeps them between runs.

#include <filesystem>
#include <string>

namespace app {

class DataFolder {
public:
    // The folder for the given XDG_DATA_HOME and HOME values (either may be empty); empty when both are.
    static std::filesystem::path standard(const std::string& xdgDataHome, const std::string& home);
};

}  // namespace app
