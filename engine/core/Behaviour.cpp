/*
 * Gives a behaviour its enabled state, timed sequences, delayed calls and named messages. Apart
 * from the enabled flag and the message handlers, which are kept here, the work is passed to the
 * runtime reached through the object's scene, with this behaviour named as the owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Runtime& Behaviour::runtime() const { return gameObject().scene().runtime(); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is stored either way, but the runtime is told only when the behaviour is awake,
    // alive and active in the hierarchy.
    if (!awoken_ || !isAlive() || !gameObject().activeInHierarchy()) return;
    if (enabled)
        runtime().enable(*this);
    else
        runtime().disable(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && awoken_ && gameObject().activeInHierarchy(); }

CoroutineHandle Behaviour::startCoroutine(Coroutine coroutine) {
    // Only the object's state counts here, so a disabled behaviour on an active object can still
    // start sequences.
    if (!isAlive() || !gameObject().activeInHierarchy()) {
        Log::error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return runtime().coroutines().start(*this, std::move(coroutine));
}

void Behaviour::stopCoroutine(const CoroutineHandle& handle) { runtime().coroutines().stop(handle); }

void Behaviour::stopAllCoroutines() { runtime().coroutines().stopAll(*this); }

void Behaviour::invoke(std::string key, std::function<void()> method, float delay) {
    runtime().invoker().invoke(*this, std::move(key), std::move(method), delay);
}

void Behaviour::invokeRepeating(std::string key, std::function<void()> method, float delay, float period) {
    runtime().invoker().invokeRepeating(*this, std::move(key), std::move(method), delay, period);
}

void Behaviour::cancelInvoke(std::string_view key) { runtime().invoker().cancel(*this, key); }

bool Behaviour::isInvoking(std::string_view key) const { return runtime().invoker().isInvoking(*this, key); }

void Behaviour::onMessage(std::string name, std::function<void(const std::any&)> handler) {
    // Registering a name again replaces its earlier handler.
    messages_[std::move(name)] = std::move(handler);
}

bool Behaviour::receiveMessage(std::string_view name, const std::any& argument) {
    auto it = messages_.find(std::string(name));
    // False means that no handler has this name; what a handler does with the message is not
    // reported.
    if (it == messages_.end()) return false;
    Runtime::guard([&] { it->second(argument); });
    return true;
}

}  // namespace engine
