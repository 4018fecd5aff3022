#pragma once
// A module's hook into the frame loop (input, physics, tweens, rendering, the preference store...).
// Each runtime owns one instance per system type, created on first use through Runtime::system<T>().
// Within a phase, systems run in ascending order(), then in the order they were created.

namespace engine {

class Runtime;
class Scene;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual int order() const { return 0; }

    virtual void frameStart(Runtime&) {}   // input is read here
    virtual void fixedStep(Runtime&) {}    // after the behaviours' fixedUpdate of each fixed step
    virtual void afterUpdate(Runtime&) {}  // after sequences and invocations: tweens, completions
    virtual void render(Runtime&) {}       // after lateUpdate
    virtual void frameEnd(Runtime&) {}     // after destruction and any scene switch
    virtual void applicationPause(Runtime&, bool /*paused*/) {}
    virtual void applicationQuit(Runtime&) {}
    // A scene is about to lose all its objects.
    virtual void sceneUnloading(Runtime&, Scene&) {}
};

}  // namespace engine
