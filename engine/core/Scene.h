#pragma once
// One loaded scene: it owns its objects, keeps its root objects in order and answers finds in hierarchy
// order (roots in order, each depth first). Per-scene services (the physics world, ...) live here too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Runtime;

// Base of a per-scene service; destroyed with its scene, after the scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
};

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }

    // A new active object at the origin, last among the roots or the parent's children. Under a destroyed
    // parent it is born destroyed (its references read absent) and goes with the parent at the end of the frame.
    GameObject& createObject(std::string name, Transform* parent = nullptr);

    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }
    // Every live object, in hierarchy order.
    std::vector<GameObject*> allObjects(bool includeInactive = true) const;

    // An active object by name, or by a path "root/child/grandchild". nullptr when none.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    template <class T>
    T& service();
    template <class T>
    T* findService() const;

    // What changed in the scene's objects since its reader (the physics world) last looked: the transforms whose
    // local values, parent, layer, scene or life changed, each once (whatever is below one of them may have moved
    // with it), swapped into `into`, which is cleared first. The list starts anew.
    void takeChangedTransforms(std::vector<Transform*>& into);
    bool hasChangedTransforms() const { return !changed_.empty(); }
    // How many objects (with what is below them) have left this scene for another, where no list of this
    // scene follows them.
    std::size_t departures() const { return departures_; }

private:
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;

    void visit(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
    // Takes ownership of an object (with its children) from the scene that holds it.
    void adopt(GameObject& object);
    GameObject& own(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& object);
    void eraseDestroyed(GameObject& object);
    void noteChanged(Transform& transform);
    void forgetChanged(Transform& transform);

    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Transform*> changed_;
    std::size_t departures_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
};

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    visit(
        [&](GameObject& o) {
            if (!found) found = o.getComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    visit(
        [&](GameObject& o) {
            for (T* c : o.getComponents<T>()) out.push_back(c);
        },
        includeInactive);
    return out;
}

template <class T>
T& Scene::service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
}

template <class T>
T* Scene::findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace engine
