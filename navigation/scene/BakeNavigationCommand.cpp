/*
 * Finds the baker in the scene just loaded, redirects it to the requested file and returns its
 * bake's result; Path has to be set before Baked, which saves there.
 */
#include "navigation/scene/BakeNavigationCommand.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "navigation/scene/OrvaneMapBaker.h"

namespace navigation {

engine::Result<> BakeNavigationCommand::Run(engine::Runtime& runtime, const std::string& scene,
                                            const std::string& out) {
    runtime.scenes().loadScene(scene);
    // Judged by the active scene's name, so a differently named scene that is still active is not
    // baked instead.
    if (runtime.activeScene().name() != scene) return engine::Result<>::failure("scene " + scene + " did not load");
    OrvaneMapBaker* baker = runtime.activeScene().findObjectOfType<OrvaneMapBaker>();
    if (baker == nullptr) return engine::Result<>::failure("scene " + scene + " holds no navigation map baker");
    baker->Path = out;
    return baker->Baked();
}

}  // namespace navigation
