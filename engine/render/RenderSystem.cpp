/*
 * Runs the drawing of each frame: sorts the listed cameras, draws them one by one through the
 * backend and then presents. A camera without active image effects is drawn straight into its
 * target; otherwise its picture passes through two pooled buffers on the way. Unloading a scene
 * only sets a flag, and the end of the frame removes expired debug shapes and, if the flag is set,
 * dead static marks. Cameras and the other listed components are held as plain pointers, so they
 * have to remove themselves before they go away.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<HeadlessRenderBackend>()) {}

// Defined here because the header only declares RenderBackend, and deleting it through the
// unique_ptr needs the full type.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::current() { return Runtime::current().system<RenderSystem>(); }

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    // Ignoring null keeps backend_ set at all times, which backend() and the drawing code rely on
    // when they dereference it.
    if (backend) backend_ = std::move(backend);
}

HeadlessRenderBackend* RenderSystem::headless() { return dynamic_cast<HeadlessRenderBackend*>(backend_.get()); }

Camera* RenderSystem::mainCamera() const {
    for (Camera* camera : cameras_)
        if (camera->isAlive() && camera->compareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> RenderSystem::camerasInRenderOrder() const {
    std::vector<Camera*> order;
    for (Camera* camera : cameras_)
        if (camera->isAlive()) order.push_back(camera);
    // Texture cameras go first so that screen cameras can show this frame's picture of them: one
    // with a target and depth 5 precedes a screen camera of depth -1. The sort must be stable to
    // keep equal depths in enabling order.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->targetTexture() != nullptr, bTexture = b->targetTexture() != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth() < b->depth();
    });
    return order;
}

RenderWorld RenderSystem::world(Runtime& runtime) const {
    return RenderWorld(renderers_, lights_, particleSystems_, debugShapes_, RenderSettings::of(runtime.activeScene()),
                       globalTextures_);
}

void RenderSystem::render(Runtime&) {
    // The order is a copy, so a camera listed or removed during drawing doesn't disturb the loop.
    // The state is checked again here because an earlier camera's effects may have switched this
    // one off.
    for (Camera* camera : camerasInRenderOrder())
        if (camera->isAlive() && camera->isActiveAndEnabled()) renderCamera(*camera);
    backend_->present();
}

RenderTexture& RenderSystem::scratch(std::size_t index, int width, int height) {
    if (scratch_.size() <= index) scratch_.resize(index + 1);
    // The slots are shared by all cameras, so a buffer is replaced when the next one has another
    // pixel size. The returned reference is to the texture itself and stays valid when scratch_
    // grows.
    std::shared_ptr<RenderTexture>& texture = scratch_[index];
    if (!texture || texture->width() != width || texture->height() != height)
        texture = std::make_shared<RenderTexture>(width, height, 24);
    texture->create();
    return *texture;
}

void RenderSystem::renderCamera(Camera& camera) {
    RenderTexture* target = camera.targetTexture().get();
    if (target) target->create();
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.gameObject().getComponents<ImageEffect>())
        if (effect->isActiveAndEnabled()) effects.push_back(effect);
    Runtime& runtime = camera.runtime();
    if (effects.empty()) {
        backend_->drawCamera(camera, world(runtime), target);
        return;
    }
    // The picture goes through the effects in turn, between two scratch buffers, the last into the target.
    int width = camera.pixelWidth(), height = camera.pixelHeight();
    RenderTexture* source = &scratch(0, width, height);
    backend_->drawCamera(camera, world(runtime), source);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        // Source and destination are never the same buffer. With three effects the camera draws
        // into 0, then the effects go 0 to 1, 1 to 0 and 0 to the target, where a null target
        // means the screen.
        RenderTexture* destination = last ? target : &scratch((i + 1) % 2, width, height);
        ImageEffect* effect = effects[i];
        Runtime::guard([&] { effect->onRenderImage(*source, destination); });
        if (!last) source = destination;
    }
}

void RenderSystem::sceneUnloading(Runtime&, Scene&) { pruneStatic_ = true; }

void RenderSystem::frameEnd(Runtime& runtime) {
    double now = runtime.clock().timeAsDouble();
    // A shape whose time equals now goes too, so it isn't drawn again in the next frame.
    std::erase_if(debugShapes_, [now](const DebugDraw::Shape& shape) { return shape.until <= now; });
    if (!pruneStatic_) return;
    pruneStatic_ = false;
    std::erase_if(staticObjects_, [](const auto& entry) { return !entry.second; });
}

void RenderSystem::setResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::error("Screen: cannot switch to " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return;
    }
    backend_->setResolution(width, height, fullScreen);
}

void RenderSystem::setGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // The map compares string views directly, so a key string is built only for a new name. A null
    // texture removes the entry, which means a stored one is never null.
    auto it = globalTextures_.find(name);
    if (!texture) {
        if (it != globalTextures_.end()) globalTextures_.erase(it);
        return;
    }
    if (it == globalTextures_.end())
        globalTextures_.emplace(std::string(name), std::move(texture));
    else
        it->second = std::move(texture);
}

std::shared_ptr<Texture> RenderSystem::globalTexture(std::string_view name) const {
    auto it = globalTextures_.find(name);
    return it == globalTextures_.end() ? nullptr : it->second;
}

// Marking an object again leaves its entry as it is.
void RenderSystem::markStatic(GameObject& object) { staticObjects_.emplace(object.instanceId(), &object); }

bool RenderSystem::isStatic(const GameObject& object) const {
    auto it = staticObjects_.find(object.instanceId());
    // An entry can outlive its object until the next sweep, so the reference is checked as well as
    // the id.
    return it != staticObjects_.end() && it->second;
}

}  // namespace engine
