/*
 * Swaps the active scene for another by name while a second, persistent scene stays in place.
 * Requests made during a frame are only recorded; processPendingLoad later carries them out, a
 * plain load at once and an asynchronous one after its progress has run up. Both end in switchTo,
 * which clears the old scene, builds the new one and raises the events.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// An asynchronous load shows progress for three frames before the switch.
constexpr float kAsyncProgressStep = 0.3f;
constexpr float kAsyncProgressBeforeSwitch = 0.9f;

}  // namespace

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>(runtime, "")),
      persistent_(std::make_unique<Scene>(runtime, "KeptAcrossLoads")) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

// The batch stays open until the builder returns, so behaviours wake only then, even when it
// returns false. A registered builder takes precedence, and its failure does not fall back to the
// loader.
bool SceneManager::build(const std::string& name, Scene& scene) {
    Runtime::ActivationBatch batch(runtime_);
    if (auto it = builders_.find(name); it != builders_.end()) return it->second(scene);
    return loader_ && loader_(name, scene);
}

bool SceneManager::hasScene(std::string_view name) const {
    return builders_.count(std::string(name)) > 0 || (loader_ && exists_ && exists_(name));
}

void SceneManager::loadScene(std::string name) {
    if (!runtime_.inFrame()) {
        switchTo(name, nullptr);
        return;
    }
    pendingName_ = std::move(name);
    pending_ = true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::move(name);
    if (asyncLoad_) {
        // The replaced load ends with succeeded() false, so whoever waits on isDone() is not left
        // waiting.
        asyncLoad_->done_ = true;  // a newer load takes over
    }
    asyncLoad_ = load;
    return load;
}

void SceneManager::processPendingLoad() {
    if (pending_) {
        pending_ = false;
        switchTo(pendingName_, nullptr);
    }
    if (!asyncLoad_) return;
    // Three calls raise progress to 0.3, 0.6 and 0.9, and the fourth switches. The small margin
    // absorbs float rounding in the sum.
    if (asyncLoad_->progress_ + 1e-6f < kAsyncProgressBeforeSwitch) {
        asyncLoad_->progress_ = std::min(kAsyncProgressBeforeSwitch, asyncLoad_->progress_ + kAsyncProgressStep);
        return;
    }
    // Taken out of the member first, so a load started during the switch does not mark this one as
    // replaced.
    std::shared_ptr<SceneLoad> load = std::move(asyncLoad_);
    asyncLoad_.reset();
    switchTo(load->sceneName_, load.get());
}

void SceneManager::switchTo(const std::string& name, SceneLoad* load) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        if (load) load->done_ = true;
        return;
    }
    // Copied because the old scene, which holds the string, is freed before the event is raised.
    std::string oldName = active_->name();
    runtime_.clearScene(*active_);
    active_ = std::make_unique<Scene>(runtime_, name);
    bool built = build(name, *active_);
    if (!built) Log::error("Scene '" + name + "' couldn't be loaded");
    if (load) {
        load->progress_ = 1;
        load->done_ = true;
        load->succeeded_ = built;
    }
    activeSceneChanged.raise(oldName, name);
    sceneLoaded.raise(name);
}

void SceneManager::keepAcrossLoads(GameObject& object) {
    Transform& t = object.transform();
    if (t.parent()) t.setParent(nullptr, true);
    if (&object.scene() == persistent_.get()) return;
    // Must run before adopt, because detach picks the root list through the object's current
    // scene.
    t.detach();
    persistent_->adopt(object);
    persistent_->roots_.push_back(&t);
}

}  // namespace engine
