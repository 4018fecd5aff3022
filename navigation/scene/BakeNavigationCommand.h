#pragma once
// The navigation bake as a tool command: the scene's baker bakes its box and saves the map to a given file.

#include <string>

#include "engine/core/Result.h"
#include "engine/core/Runtime.h"

namespace navigation {

struct BakeNavigationCommand {
    // Loads the scene by name, points its first map baker at out and bakes. Fails when the scene does not load,
    // holds no active baker, or the bake fails (nothing is saved then).
    static engine::Result<> Run(engine::Runtime& runtime, const std::string& scene, const std::string& out);
};

}  // namespace navigation
