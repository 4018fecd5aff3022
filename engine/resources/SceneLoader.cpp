/*
 * Connects the scene manager to scene files through two callbacks, one that builds a scene and one
 * that tells whether its file exists. The second does not open the file, so a scene it reports can
 * still fail to load.
 */
#include "engine/resources/SceneLoader.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine::resources {
namespace {

std::string sceneFile(std::string_view name) { return "scenes/" + std::string(name); }

}  // namespace

void SceneLoader::install(SceneManager& scenes) {
    scenes.setLoader(
        [](std::string_view name, Scene& scene) {
            auto source = ObjectTemplate::read(sceneFile(name), ObjectTemplate::Kind::Scene);
            // Reading also checks the field values, so a bad file is turned down before anything
            // is added to the scene.
            if (!source) return false;
            TemplateBuilder::build(*source, scene, nullptr);
            return true;
        },
        [](std::string_view name) { return Resources::find(sceneFile(name), ".json").has_value(); });
}

}  // namespace engine::resources
