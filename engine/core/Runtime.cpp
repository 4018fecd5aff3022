/*
 * Runs the frame loop and takes behaviours from registration to removal. One step goes through the
 * systems' frameStart, the due fixed steps, update, sequences and invocations, lateUpdate and
 * rendering, then destruction and a pending scene switch. Behaviours pass through activate, wake,
 * enable and runStarts, where flags on the behaviour keep a repeated request from running a hook
 * twice. Destruction has two stages: destroy marks and queues, flushDestroyed calls the last hooks
 * and removes. A hook that throws is logged and the frame goes on.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

// Runs hook, logging what it throws instead of letting it end the frame.
template <class Hook>
void logThrown(const Hook& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::exception(e.what());
    } catch (...) {
        Log::exception("unknown exception");
    }
}

// Every behaviour of an object tree, parents before children, in component order.
void collectBehaviours(GameObject& object, std::vector<Behaviour*>& out) {
    // Reads components() directly because getComponents leaves out dead ones, and in destroyNow
    // the whole tree is already marked dead.
    for (const auto& c : object.components())
        if (auto* b = componentAs<Behaviour>(c.get())) out.push_back(b);
    for (Transform* child : object.transform().children()) collectBehaviours(child->gameObject(), out);
}

void collectObjectsChildrenFirst(GameObject& object, std::vector<GameObject*>& out) {
    for (Transform* child : object.transform().children()) collectObjectsChildrenFirst(child->gameObject(), out);
    out.push_back(&object);
}

}  // namespace

Runtime::Runtime() : previous_(currentRuntime) {
    scenes_ = std::make_unique<SceneManager>(*this);
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Scenes go before systems so that the objects' last hooks still find the systems, and
    // currentRuntime is restored last so that they can still call current().
    clearScene(scenes_->activeScene());
    clearScene(scenes_->persistentScene());
    scenes_.reset();
    systems_.clear();
    systemsByType_.clear();
    currentRuntime = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        Log::error("No engine runtime exists");
        std::terminate();
    }
    return *currentRuntime;
}

bool Runtime::hasCurrent() { return currentRuntime != nullptr; }

void Runtime::guard(const std::function<void()>& hook) { logThrown(hook); }

// The systems that existed when the phase began, each once, in order; a system created during the phase (even
// ahead of the one running) waits for the next phase. Systems are only ever added, so the one that just ran is
// found at or after its old place. Nothing is copied or allocated: this runs several times a frame.
template <class Hook>
void Runtime::forEachSystem(Hook hook) {
    // Suppose A runs at index 0 and creates B, which sorts ahead of it. A moves to index 1, the
    // inner loop follows it there, and the walk goes on at 2. A new system sorted behind A is met
    // later but skipped by its serial.
    const std::uint64_t phaseSerial = nextSystemSerial_;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].serial >= phaseSerial) continue;
        FrameSystem* running = systems_[i].system;
        logThrown([&] { hook(*running); });
        while (systems_[i].system != running) ++i;
    }
}

template <class Hook>
void Runtime::forEachRunning(Hook hook) {
    // Behaviours added during the pass have not started yet, so a snapshot of the count is enough.
    std::size_t count = behaviours_.size();
    // Goes by index, since a hook may add behaviours and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b && b->started_ && b->isActiveAndEnabled()) logThrown([&] { hook(*b); });
    }
}

void Runtime::step(float deltaTime) {
    // With several runtimes alive, hooks that ask for current() get the one being stepped.
    currentRuntime = this;
    inFrame_ = true;
    clock_.beginFrame(deltaTime);
    forEachSystem([&](FrameSystem& s) { s.frameStart(*this); });

    // The remainder carries over: from an empty accumulator, a delta of 0.05 with a fixed step of
    // 0.02 runs two steps and leaves 0.01 for the next frame.
    fixedAccumulator_ += clock_.deltaTime();
    int fixedSteps = 0;
    // A small tolerance keeps 0.02 s frames from drifting into an occasional skipped step.
    while (fixedAccumulator_ + 1e-7 >= clock_.fixedDeltaTime() && clock_.fixedDeltaTime() > 0) {
        fixedAccumulator_ -= clock_.fixedDeltaTime();
        // Counted before the step runs, so at most kMaxFixedStepsPerFrame steps are carried out.
        if (++fixedSteps > kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;  // a stall: drop the backlog instead of spiralling
            break;
        }
        clock_.beginFixedStep();
        runStarts();
        forEachRunning([](Behaviour& b) { b.fixedUpdate(); });
        forEachSystem([&](FrameSystem& s) { s.fixedStep(*this); });
        coroutines_.resumeFixedStep();
        clock_.endFixedStep();
    }

    runStarts();
    forEachRunning([](Behaviour& b) { b.update(); });
    coroutines_.resumeFrame();
    invoker_.process();
    processDelayedDestroys();
    forEachSystem([&](FrameSystem& s) { s.afterUpdate(*this); });
    forEachRunning([](Behaviour& b) { b.lateUpdate(); });
    forEachSystem([&](FrameSystem& s) { s.render(*this); });

    flushDestroyed();
    scenes_->processPendingLoad();
    forEachSystem([&](FrameSystem& s) { s.frameEnd(*this); });
    inFrame_ = false;
}

void Runtime::registerBehaviour(Behaviour& behaviour) { behaviours_.emplace_back(&behaviour); }

void Runtime::activate(Behaviour& behaviour) {
    if (batchDepth_ > 0) {
        // Parked until the outermost ActivationBatch ends, so no awake runs while the batch is
        // open.
        pendingActivation_.emplace_back(&behaviour);
        return;
    }
    if (!behaviour.awoken_)
        wake(behaviour);
    else if (behaviour.enabled_ && !behaviour.enableCalled_)
        enable(behaviour);
}

void Runtime::wake(Behaviour& behaviour) {
    // Set before the hook, so that an activation caused by awake itself cannot call awake again.
    behaviour.awoken_ = true;
    guard([&] { behaviour.awake(); });
    // The awake hook may have destroyed, disabled or deactivated its object, or already led to
    // onEnable, so everything is tested afresh.
    if (behaviour.isAlive() && behaviour.enabled_ && !behaviour.enableCalled_ &&
        behaviour.gameObject().activeInHierarchy())
        enable(behaviour);
}

void Runtime::enable(Behaviour& behaviour) {
    behaviour.enableCalled_ = true;
    // Switching off and on before the first start queues the behaviour twice; runStarts drops the
    // second entry through started_.
    if (!behaviour.started_) pendingStart_.emplace_back(&behaviour);
    guard([&] { behaviour.onEnable(); });
}

void Runtime::disable(Behaviour& behaviour) {
    behaviour.enableCalled_ = false;
    guard([&] { behaviour.onDisable(); });
}

void Runtime::runStarts() {
    // Loops until nothing is left, so behaviours enabled by a start hook get their own start in
    // the same call.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Behaviour>> batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            // One that is inactive now is dropped from the queue; enable queues it again later.
            if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            guard([&] { b->start(); });
        }
    }
}

Runtime::ActivationBatch::ActivationBatch(Runtime& runtime) : runtime_(runtime) { ++runtime_.batchDepth_; }

Runtime::ActivationBatch::~ActivationBatch() {
    // Batches nest: going from 2 to 1 does nothing, and only the step from 1 to 0 activates what
    // was parked.
    if (--runtime_.batchDepth_ > 0) return;
    std::vector<Ref<Behaviour>> pending = std::move(runtime_.pendingActivation_);
    runtime_.pendingActivation_.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (b && b->gameObject().activeInHierarchy()) runtime_.activate(*b);
    }
}

void Runtime::destroy(Object* object) {
    // Dead objects are refused, so nothing is queued twice. A child destroyed before its parent
    // stands ahead of it in the queue, and one marked along with its parent is never queued
    // itself.
    if (!object || !object->isAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->markDestroyed();
        go->transform().markChanged();
    } else if (dynamic_cast<Transform*>(object)) {
        Log::error("Destroying the transform component is not permitted: destroy the game object instead.");
        return;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->markDestroyed();
        component->gameObject().transform().markChanged();
    } else {
        return;
    }
    destroyQueue_.push_back(object);
}

void Runtime::destroy(Object* object, float delay) {
    if (!object || !object->isAlive()) return;
    if (delay <= 0) return destroy(object);
    // The life token outlives the object, so the raw pointer is followed only while the token
    // still says alive.
    delayedDestroys_.push_back({object, object->lifeToken(), clock_.timeAsDouble() + delay});
}

void Runtime::processDelayedDestroys() {
    double now = clock_.timeAsDouble();
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!*d.life) return true;
        if (d.due > now) return false;
        due.push_back(d);
        return true;
    });
    // Destroyed only after erase_if is done with the list. Life is tested again because, with
    // parent and child both due, destroying the parent already marks the child.
    for (auto& d : due)
        if (*d.life) destroy(d.object);
}

void Runtime::destroyNow(GameObject& object) {
    std::vector<Behaviour*> behaviours;
    collectBehaviours(object, behaviours);
    // All behaviours of the tree are disabled before the first onDestroy runs, and objects are
    // erased only after the last one, so these hooks still find the whole tree in memory.
    for (Behaviour* b : behaviours) {
        coroutines_.stopAll(*b);
        if (b->enableCalled_) disable(*b);
    }
    for (Behaviour* b : behaviours)
        if (b->awoken_) guard([&] { b->onDestroy(); });
    std::vector<GameObject*> objects;
    collectObjectsChildrenFirst(object, objects);
    for (GameObject* o : objects) o->scene().eraseDestroyed(*o);
}

void Runtime::flushDestroyed() {
    while (!destroyQueue_.empty()) {
        Object* object = destroyQueue_.front();
        // Popped before any hook runs, as hooks may queue more objects; the loop takes those in
        // the same flush.
        destroyQueue_.pop_front();
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            destroyNow(*go);
            continue;
        }
        // The cast holds because destroy queues only game objects and components.
        auto* component = static_cast<Component*>(object);
        GameObject& owner = component->gameObject();
        if (auto* b = componentAs<Behaviour>(component)) {
            coroutines_.stopAll(*b);
            if (b->enableCalled_) disable(*b);
            if (b->awoken_) guard([&] { b->onDestroy(); });
        }
        std::erase_if(owner.components_, [&](const auto& c) { return c.get() == component; });
    }
    std::erase_if(behaviours_, [](const Ref<Behaviour>& r) { return !r; });
}

void Runtime::clearScene(Scene& scene) {
    // Systems hear of the unloading while the scene's objects are still alive.
    forEachSystem([&](FrameSystem& s) { s.sceneUnloading(*this, scene); });
    for (GameObject* root : scene.rootObjects()) destroy(root);
    // Objects destroyed earlier this frame whose turn had not come yet go too.
    flushDestroyed();
}

void Runtime::setPaused(bool paused) {
    paused_ = paused;
    forEachRunning([paused](Behaviour& b) { b.onApplicationPause(paused); });
    forEachSystem([&](FrameSystem& s) { s.applicationPause(*this, paused); });
}

void Runtime::quit() {
    // Records the request and tells behaviours, then systems; it does not break off a running
    // frame.
    quitRequested_ = true;
    forEachRunning([](Behaviour& b) { b.onApplicationQuit(); });
    forEachSystem([&](FrameSystem& s) { s.applicationQuit(*this); });
}

}  // namespace engine
