#pragma once
// The game's command line.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace app {

// --bake-navigation SCENE OUT: the scene whose navigation map is baked, and the file it is saved to.
struct NavigationBakeRequest {
    std::string scene;
    std::string out;
};

struct CommandLine {
    std::string dataDir;         // --data-dir DIR: where the preference store and saved files live
    std::string contentDir;      // --content DIR: the resource root
    std::optional<long> frames;  // --frames N: run N frames, then quit
    bool headless = false;       // --headless: no window, nothing drawn, no devices
    std::string screenshot;      // --screenshot FILE: a PNG of frame N (with --frames N), then quit
    std::optional<NavigationBakeRequest> bakeNavigation;  // bake instead of running the game
    bool help = false;
};

// Parses argv (without the program name). Fails, naming the argument, on a bad argument, and for a screenshot
// without a frame count of at least 1 or in a headless run.
engine::Result<CommandLine> parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
