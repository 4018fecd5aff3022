#pragma once
// A scene object: a name, tag and layer, an active flag, a transform and its components.
// Objects are created through a Scene (Scene::createObject) and destroyed through Runtime::destroy.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        transform_.markChanged();
    }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    // Runs onEnable / onDisable (and a first awake) on the behaviours whose state changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component built from the arguments. On an active object outside a template build, a behaviour
    // wakes (and is enabled) before this returns.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    // Adds an already built component (used by template instantiation).
    Component& addComponent(std::unique_ptr<Component> component);

    // First component of type T on this object (the transform included), or nullptr.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // On this object or its nearest parent that has one. Inactive objects count only with includeInactive.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    // On this object or its children, depth first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handlers registered under `method` on every behaviour of this object. Returns false (and
    // logs nothing) when no behaviour handles it.
    bool sendMessage(std::string_view method, const std::any& argument = {});
    // The same on this object and all of its children.
    void broadcastMessage(std::string_view method, const std::any& argument = {});

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;

    void markDestroyed();
    void refreshActivation(bool wasActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // The transform as a T, or nullptr.
    template <class T>
    T* transformAs() const;

    Scene* scene_;
    std::size_t sceneSlot_ = 0;  // index in the owning scene's object list
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    addComponent(std::unique_ptr<Component>(std::move(component)));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    if (T* t = transformAs<T>()) return t;
    for (const auto& c : components_)
        if (c->isAlive())
            if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    if (T* t = transformAs<T>()) out.push_back(t);
    for (const auto& c : components_)
        if (c->isAlive())
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::transformAs() const {
    // A type that is no relative of Transform is never the transform; the cast is left out.
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>)
        return dynamic_cast<T*>(const_cast<Transform*>(&transform_));
    return nullptr;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (T* found = object.getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* found : getComponents<T>()) {
        out.push_back(found);
        if (firstOnly) return;
    }
    for (std::size_t i = 0; i < transform_.childCount(); ++i) {
        transform_.getChild(i)->gameObject().collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
    return gameObject_->getComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}

}  // namespace engine
