#pragma once
// A part of a scene object. Components are created by GameObject::addComponent and owned by their object.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    void markDestroyed() { markDead(); }
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
