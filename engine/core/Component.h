#pragma once
// A part of a scene object. Components are created by GameObject::addComponent and owned by their object.

#include <cstdint>
#include <string>
#include <type_traits>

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

    // The engine base classes that loading, activation and physics look for among an object's components again
    // and again. Each sets its bit in its constructor, so asking costs a bit test instead of a dynamic_cast.
    enum class Family : std::uint8_t { Behaviour = 1, Collider = 2, RigidBody = 4 };
    bool inFamily(Family family) const { return (families_ & static_cast<std::uint8_t>(family)) != 0; }

protected:
    Component() = default;
    void joinFamily(Family family) { families_ |= static_cast<std::uint8_t>(family); }

private:
    friend class GameObject;
    friend class Runtime;
    void markDestroyed() { markDead(); }
    GameObject* gameObject_ = nullptr;
    std::uint8_t families_ = 0;
};

// The component as a T, or nullptr: a bit test for the head of a family (a class that names itself its
// FamilyRoot and its bit kFamily), a dynamic_cast for any other type.
template <class T>
T* componentAs(Component* component) {
    if constexpr (requires { typename T::FamilyRoot; }) {
        if constexpr (std::is_same_v<typename T::FamilyRoot, T>)
            return component->inFamily(T::kFamily) ? static_cast<T*>(component) : nullptr;
    }
    return dynamic_cast<T*>(component);
}

}  // namespace engine
