#pragma once
// A component with code: the engine calls its lifecycle hooks in this order:
//   awake        once, when its object is first active in the hierarchy (for templates: after the whole
//                tree is built, before the instantiating call returns)
//   onEnable     each time it becomes enabled and active
//   start        once, before its first update or fixed update
//   fixedUpdate  every fixed step (0.02 s); update and lateUpdate every frame
//   onDisable    each time it stops being enabled and active (also before destruction)
//   onDestroy    once, at the end of the frame of the destroy call, when it had been awake

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class Collider;
struct Collision;
class Runtime;

class Behaviour : public Component {
public:
    using FamilyRoot = Behaviour;
    static constexpr Family kFamily = Family::Behaviour;
    Behaviour() { joinFamily(kFamily); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    // Physics contacts: the other collider; called by the physics module.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    // Starts a timed sequence on this behaviour. Fails with an error log and a done handle when the object
    // is inactive.
    CoroutineHandle startCoroutine(Coroutine coroutine);
    void stopCoroutine(const CoroutineHandle& handle);
    void stopAllCoroutines();

    // Delayed and repeated calls in scaled game time, cancelled by key (all when empty).
    void invoke(std::string key, std::function<void()> method, float delay);
    void invokeRepeating(std::string key, std::function<void()> method, float delay, float period);
    void cancelInvoke(std::string_view key = {});
    bool isInvoking(std::string_view key = {}) const;

    // Messages sent to an object by name reach the handlers its behaviours registered under that name.
    void onMessage(std::string name, std::function<void(const std::any&)> handler);
    // Returns true when this behaviour handles the message.
    bool receiveMessage(std::string_view name, const std::any& argument);

    Runtime& runtime() const;

private:
    friend class GameObject;
    friend class Runtime;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // between onEnable and onDisable
    std::unordered_map<std::string, std::function<void(const std::any&)>> messages_;
};

}  // namespace engine
