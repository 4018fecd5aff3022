/*
 * Clones an object tree in two passes. The first creates the objects and default components and
 * records which copy stands for which original; the second copies the field values, using that
 * record to redirect references. Before either pass, make() checks that the original and parent
 * are alive and all live component types are registered, so a refusal creates nothing. Naming,
 * parenting and placing the root come last.
 */
#include "engine/resources/ObjectCloner.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <cxxabi.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectRemap.h"

namespace engine::resources {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Used for the error text, where an unregistered type has no registered name to show.
std::string typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with std::free; if demangling
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

// The first component of the tree whose type is not registered, or nullptr.
const Component* unregistered(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->isAlive() && !ComponentTypes::of(*component)) return component.get();
    for (const Transform* child : object.transform().children())
        if (child->isAlive())
            if (const Component* found = unregistered(child->gameObject())) return found;
    return nullptr;
}

class Cloning {
public:
    explicit Cloning(Scene& scene) : scene_(scene) {}

    // Copies one object and recurses into its live children, adding to the shared remap_ and
    // copies_. Components still hold default field values afterwards, apart from a behaviour's
    // enabled state.
    GameObject& copyTree(const GameObject& original, Transform* parent) {
        GameObject& copy = scene_.createObject(original.name(), parent);
        copy.setTag(original.tag());
        copy.setLayer(original.layer());
        copy.transform().setLocalPosition(original.transform().localPosition());
        copy.transform().setLocalRotation(original.transform().localRotation());
        copy.transform().setLocalScale(original.transform().localScale());
        copy.setActive(original.activeSelf());
        remap_.add(original, copy);
        remap_.add(original.transform(), copy.transform());
        for (const auto& component : original.components()) {
            if (!component->isAlive()) continue;
            // Dereferenced without a check because make() has already run unregistered() over the
            // tree, which skips destroyed components and children just as this walk does.
            const ComponentType& type = *ComponentTypes::of(*component);
            std::unique_ptr<Component> made = type.create();
            if (auto* behaviour = componentAs<Behaviour>(made.get()))
                behaviour->setEnabled(static_cast<const Behaviour&>(*component).enabled());
            remap_.add(*component, *made);
            // The raw pointer stays good after the move below, which hands over ownership without
            // relocating the component.
            copies_.push_back({component.get(), made.get(), &type});
            copy.addComponent(std::move(made));
        }
        for (const Transform* child : original.transform().children())
            if (child->isAlive()) copyTree(child->gameObject(), &copy.transform());
        return copy;
    }

    // After the whole tree exists, so every reference into it has its copy.
    void copyFields() const {
        // A field in the first child may refer to a component in the last one, whose copy would
        // not yet be in remap_ if fields were copied during the walk.
        for (const Copy& c : copies_) c.type->copyFields(*c.original, *c.copy, remap_);
    }

private:
    struct Copy {
        const Component* original;
        Component* copy;
        const ComponentType* type;
    };

    Scene& scene_;
    ObjectRemap remap_;
    std::vector<Copy> copies_;
};

// Returns the root of the clone, or null after logging the reason for a refusal. Without a pose,
// the root keeps the local position, rotation and scale copied from the original.
GameObject* make(GameObject& original, std::optional<Pose> pose, Transform* parent) {
    std::string refusal;
    // Liveness is tested before unregistered() walks the tree, and the parent's before its scene
    // is read below.
    if (!original.isAlive())
        refusal = "it was destroyed";
    else if (parent && !parent->isAlive())
        refusal = "its parent was destroyed";
    else if (const Component* component = unregistered(original))
        refusal = "object '" + component->name() + "' has a component of a type that is not registered (" +
                  typeName(*component) + ")";
    if (!refusal.empty()) {
        Log::error("'" + original.name() + "' was not cloned: " + refusal);
        return nullptr;
    }
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::current().activeScene();
    // Lives until make() returns, so it spans building, field copying, naming, parenting and
    // placing.
    Runtime::ActivationBatch batch(scene.runtime());
    Cloning cloning(scene);
    // Built as a root and parented last, so a clone placed inside its own original is not copied into itself.
    GameObject& root = cloning.copyTree(original, nullptr);
    cloning.copyFields();
    // Only the root gets the suffix; copied children keep their original names.
    root.setName(original.name() + "(Clone)");
    if (parent) root.transform().setParent(parent, false);
    // Applied after parenting, so the requested pose is the last word on where the clone stands.
    if (pose) root.transform().setPositionAndRotation(pose->position, pose->rotation);
    return &root;
}

}  // namespace

GameObject* ObjectCloner::clone(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return make(original, Pose{position, rotation}, parent);
}

GameObject* ObjectCloner::clone(GameObject& original, Transform* parent) {
    return make(original, std::nullopt, parent);
}

}  // namespace engine::resources
