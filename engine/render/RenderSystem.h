#pragma once
// The runtime's rendering: keeps the enabled cameras, renderers, lights and particle systems (they list
// themselves while enabled and active), draws every enabled camera in the render phase of each frame through
// the drawing backend, and holds what is render-wide: the screen's target frame rate, global shader textures,
// the debug shapes and which objects are static. The backend is the headless one until another is set.
//
// Frame order: cameras with a target texture first, then those drawing onto the screen; within each group
// by ascending depth, equal depths in the order the cameras were enabled. Then the backend presents.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EraseLast.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class Camera;
class GameObject;
class HeadlessRenderBackend;
class Light;
class ParticleSystem;
class RenderBackend;
class RenderTexture;
class Renderer;
class Runtime;
class Scene;
class Texture;

class RenderSystem : public FrameSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The render system of the current runtime.
    static RenderSystem& current();

    RenderBackend& backend() { return *backend_; }
    const RenderBackend& backend() const { return *backend_; }
    // Replaces the drawing backend (a null one is ignored).
    void setBackend(std::unique_ptr<RenderBackend> backend);
    // The backend when it is the headless one, else null.
    HeadlessRenderBackend* headless();

    void render(Runtime& runtime) override;
    void sceneUnloading(Runtime& runtime, Scene& scene) override;
    void frameEnd(Runtime& runtime) override;
    // Draws one camera into its target now, through its enabled image effects.
    void renderCamera(Camera& camera);

    // Called by the components as they are enabled and disabled.
    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera) { eraseLast(cameras_, &camera); }
    void add(Renderer& renderer) { renderers_.push_back(&renderer); }
    void remove(Renderer& renderer) { eraseLast(renderers_, &renderer); }
    void add(Light& light) { lights_.push_back(&light); }
    void remove(Light& light) { eraseLast(lights_, &light); }
    void add(ParticleSystem& system) { particleSystems_.push_back(&system); }
    void remove(ParticleSystem& system) { eraseLast(particleSystems_, &system); }

    // Everything enabled, in the order it was enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    // The first enabled camera tagged "MainCamera", or null.
    Camera* mainCamera() const;
    // The enabled cameras in the order a frame draws them (see the top of this file).
    std::vector<Camera*> camerasInRenderOrder() const;

    // Non-positive sizes are refused with an error.
    void setResolution(int width, int height, bool fullScreen);
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> globalTexture(std::string_view name) const;

    // Debug shapes to draw (see DebugDraw); each is dropped at the end of the frame its time ran out.
    void addDebugShape(const DebugDraw::Shape& shape) { debugShapes_.push_back(shape); }
    const std::vector<DebugDraw::Shape>& debugShapes() const { return debugShapes_; }

    // Marks an object as static geometry for mesh merging (MeshCombiner); the mark stays for its life.
    void markStatic(GameObject& object);
    bool isStatic(const GameObject& object) const;

private:
    RenderWorld world(Runtime& runtime) const;
    // Pooled picture buffers for image effects, matched to the camera's pixel size.
    RenderTexture& scratch(std::size_t index, int width, int height);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
    int targetFrameRate_ = -1;
    RenderWorld::GlobalTextures globalTextures_;
    std::unordered_map<int, Ref<GameObject>> staticObjects_;
    bool pruneStatic_ = false;  // a scene went away: drop its marks at the end of the frame
    std::vector<std::shared_ptr<RenderTexture>> scratch_;
    std::vector<DebugDraw::Shape> debugShapes_;
};

}  // namespace engine
