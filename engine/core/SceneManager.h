#pragma once
// Loads scenes by name. One scene is active at a time; objects kept across loads live in a persistent scene
// beside it. A load replaces the active scene at the end of the frame: the old scene's objects are destroyed,
// the new one is built (all its behaviours wake after the whole scene exists), then sceneLoaded is raised.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"

namespace engine {

class Runtime;
class Scene;
class GameObject;

// A pending asynchronous load: its progress runs from 0 to 1 over a few frames, done when the scene is active.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // False when the scene could not be built: an unknown name keeps the old scene; a builder that fails after
    // the old scene was cleared leaves the new, partly built scene active.
    bool succeeded() const { return succeeded_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool succeeded_ = false;
};

class SceneManager {
public:
    // Builds a scene's objects into the given empty scene; returns false when it cannot.
    using Builder = std::function<bool(Scene&)>;
    // Builds a scene by name when no builder was registered for it (content loading); false on failure.
    using Loader = std::function<bool(std::string_view name, Scene&)>;
    using Exists = std::function<bool(std::string_view name)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    void setLoader(Loader loader, Exists exists) {
        loader_ = std::move(loader);
        exists_ = std::move(exists);
    }
    bool hasScene(std::string_view name) const;

    Scene& activeScene() const { return *active_; }
    Scene& persistentScene() const { return *persistent_; }

    // Replaces the active scene at the end of this frame (at once when no frame is running). An unknown
    // scene logs an error and keeps the current one.
    void loadScene(std::string name);
    // Starts a load that completes after a few frames; the returned load can be awaited by a sequence.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);

    // Moves a root object (a child is first made a root) and its children into the persistent scene.
    void keepAcrossLoads(GameObject& object);

    Event<const std::string&, const std::string&> activeSceneChanged;  // old name, new name
    Event<const std::string&> sceneLoaded;

    // Called by the frame loop at the end of each frame.
    void processPendingLoad();

private:
    bool build(const std::string& name, Scene& scene);
    void switchTo(const std::string& name, SceneLoad* load);

    Runtime& runtime_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<std::string, Builder> builders_;
    Loader loader_;
    Exists exists_;
    std::string pendingName_;
    bool pending_ = false;
    std::shared_ptr<SceneLoad> asyncLoad_;
};

}  // namespace engine
