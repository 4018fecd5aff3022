#pragma once
// The engine's frame loop and the owner of everything that lives in it: the scenes, the clock, the timed
// sequences, the invocations and the modules' frame systems. Order of one frame:
//   input; fixed steps (0.02 s each, from the accumulated time) with physics and its callbacks; start;
//   update; timed sequences, delayed and repeated invocations, tweens; late update; render;
//   end-of-frame destruction and scene switch.
// The most recently created runtime is the current one; static helpers (Time, ...) read it.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Invoker.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;

class Runtime {
public:
    static constexpr int kMaxFixedStepsPerFrame = 10;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the running game (the most recently created one still alive).
    static Runtime& current();
    static bool hasCurrent();

    // Runs one frame of `deltaTime` seconds of real time.
    void step(float deltaTime);
    bool inFrame() const { return inFrame_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return *scenes_; }
    Scene& activeScene() { return scenes_->activeScene(); }
    CoroutineScheduler& coroutines() { return coroutines_; }
    Invoker& invoker() { return invoker_; }

    // The runtime's one instance of a frame system, created on first use.
    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;

    // Destroys an object (with its children) or one component at the end of this frame; from this call on
    // every weak reference to it reads as absent. Destroying a transform alone is refused with an error.
    void destroy(Object* object);
    // The same after `delay` seconds of game time.
    void destroy(Object* object, float delay);

    // While a batch is open, new behaviours wait; closing the outermost batch wakes and enables them in
    // creation order. Template instantiation builds a whole tree inside one batch.
    class ActivationBatch {
    public:
        explicit ActivationBatch(Runtime& runtime);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        Runtime& runtime_;
    };

    // Application focus: onApplicationPause on every active behaviour, then the systems.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // onApplicationQuit on every active behaviour and the systems; the main loop then stops.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Runs a hook of game code; an exception is logged as an Exception and does not stop the frame.
    static void guard(const std::function<void()>& hook);

private:
    friend class Behaviour;
    friend class GameObject;
    friend class SceneManager;

    // Lifecycle plumbing for GameObject and Behaviour.
    void registerBehaviour(Behaviour& behaviour);
    void activate(Behaviour& behaviour);
    void wake(Behaviour& behaviour);
    void enable(Behaviour& behaviour);
    void disable(Behaviour& behaviour);
    void runStarts();
    template <class Hook>
    void forEachRunning(Hook hook);
    void destroyNow(GameObject& object);
    void flushDestroyed();
    void processDelayedDestroys();
    // Destroys every object of a scene at once (scene unload).
    void clearScene(Scene& scene);
    template <class Hook>
    void forEachSystem(Hook hook);

    Clock clock_;
    CoroutineScheduler coroutines_{clock_};
    Invoker invoker_{clock_};
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Ref<Behaviour>> behaviours_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Behaviour>> pendingActivation_;
    int batchDepth_ = 0;
    std::deque<Object*> destroyQueue_;
    struct DelayedDestroy {
        Object* object;
        std::shared_ptr<bool> life;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::unordered_map<std::type_index, std::unique_ptr<FrameSystem>> systemsByType_;
    struct SystemEntry {
        FrameSystem* system;
        std::uint64_t serial;  // creation order: a phase runs only the systems older than itself
    };
    std::vector<SystemEntry> systems_;  // in phase order
    std::uint64_t nextSystemSerial_ = 0;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

template <class T>
T& Runtime::system() {
    auto& slot = systemsByType_[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_unique<T>();
        FrameSystem* added = slot.get();
        auto at = systems_.begin();
        while (at != systems_.end() && at->system->order() <= added->order()) ++at;
        systems_.insert(at, {added, nextSystemSerial_++});
    }
    return static_cast<T&>(*slot);
}

template <class T>
T* Runtime::findSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Shorthands on the current runtime.
inline void destroy(Object* object) { Runtime::current().destroy(object); }
inline void destroy(Object* object, float delay) { Runtime::current().destroy(object, delay); }

}  // namespace engine
