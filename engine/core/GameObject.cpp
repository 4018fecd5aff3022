/*
 * Carries out a scene object's changes of state: activation, added components, messages and the
 * marking that begins destruction. The object works out which behaviours are affected and leaves
 * the lifecycle hooks to the Runtime. Walks that trigger hooks go over copied lists, since a hook
 * may add components or change the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    transform_.gameObject_ = this;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes, so that refreshActivation can compare. Under an inactive
    // parent the result is false before and after, and only the flag changes.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    refreshActivation(wasActive);
}

void GameObject::refreshActivation(bool wasActive) {
    bool nowActive = activeInHierarchy();
    if (wasActive == nowActive || !isAlive()) return;
    Runtime& runtime = scene_->runtime();
    // Only the part of the tree whose own flags are on changes state.
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        // The root of the walk passes even with its own flag off, since deactivation has just
        // cleared it. An inactive child was off before and stays off, so its whole branch is left
        // alone.
        if ((&object != this && !object.activeSelf_) || !object.isAlive()) return;
        std::vector<Behaviour*> behaviours = object.getComponents<Behaviour>();
        for (Behaviour* b : behaviours) {
            if (nowActive) {
                runtime.activate(*b);
            } else {
                runtime.coroutines().stopAll(*b);
                if (b->enableCalled_) runtime.disable(*b);
            }
        }
        std::vector<Transform*> children = object.transform_.children();
        for (Transform* child : children) walk(child->gameObject());
    };
    walk(*this);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (!isAlive()) {
        ref.markDestroyed();  // a destroyed object takes no new life: the component goes with it
        return ref;
    }
    if (auto* behaviour = componentAs<Behaviour>(&ref)) {
        Runtime& runtime = scene_->runtime();
        runtime.registerBehaviour(*behaviour);
        if (activeInHierarchy()) runtime.activate(*behaviour);
    }
    return ref;
}

bool GameObject::sendMessage(std::string_view method, const std::any& argument) {
    bool handled = false;
    // The call stands left of || so that each behaviour receives the message; the other way round,
    // the first to handle it would silence the rest.
    for (Behaviour* b : getComponents<Behaviour>()) handled = b->receiveMessage(method, argument) || handled;
    return handled;
}

void GameObject::broadcastMessage(std::string_view method, const std::any& argument) {
    if (!isAlive()) return;
    sendMessage(method, argument);
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().broadcastMessage(method, argument);
}

void GameObject::markDestroyed() {
    // Frees nothing: the whole tree reads as dead at once, while its memory stays until
    // Runtime::flushDestroyed.
    markDead();
    transform_.markDestroyed();
    for (auto& c : components_) c->markDestroyed();
    for (Transform* child : transform_.children()) child->gameObject().markDestroyed();
}

}  // namespace engine
