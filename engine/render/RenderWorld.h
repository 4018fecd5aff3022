#pragma once
// The part of the scene a backend draws for one camera: the enabled renderers, lights and particle systems
// and the debug shapes of the runtime, and the active scene's atmosphere and global shader textures. Built
// by the render system for each camera it draws; valid during that call only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DebugDraw.h"

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class RenderSettings;
class Renderer;
class Texture;

class RenderWorld {
public:
    using GlobalTextures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

    RenderWorld(const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights,
                const std::vector<ParticleSystem*>& particleSystems, const std::vector<DebugDraw::Shape>& debugShapes,
                const RenderSettings& settings, const GlobalTextures& globalTextures)
        : renderers_(renderers),
          lights_(lights),
          particleSystems_(particleSystems),
          debugShapes_(debugShapes),
          settings_(settings),
          globalTextures_(globalTextures) {}

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    const std::vector<DebugDraw::Shape>& debugShapes() const { return debugShapes_; }
    const RenderSettings& settings() const { return settings_; }
    const GlobalTextures& globalTextures() const { return globalTextures_; }

    // The renderers camera draws, in registration order: alive, on a layer of its culling mask, with world
    // bounds touching its view frustum.
    std::vector<const Renderer*> visibleRenderers(const Camera& camera) const;

private:
    const std::vector<Renderer*>& renderers_;
    const std::vector<Light*>& lights_;
    const std::vector<ParticleSystem*>& particleSystems_;
    const std::vector<DebugDraw::Shape>& debugShapes_;
    const RenderSettings& settings_;
    const GlobalTextures& globalTextures_;
};

}  // namespace engine
