#pragma once
// The game's command line.

#include <optional>
#include <string>
#include <vector>

namespace app {

// --bake-navigation SCENE OUT: the scene whose navigation map is baked, and the file it is saved to.
struct NavigationBakeRequest {
    std::string scene;
    std::string out;
};

struct CommandLine {
    std::string dataDir;        // --data-dir DIR: where the preference store and saved files live
    std::string contentDir;     // --content DIR: the resource root
    std::optional<long> frames; // --frames N: run N frames, then quit
    std::optional<NavigationBakeRequest> bakeNavigation;  // bake instead of running the game
    bool help = false;
};

// Parses argv (without the program name). Returns nullopt and fills `error` on a bad argument.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace app
