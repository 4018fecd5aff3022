/*
 * Loads templates by name, keeping each one read, and makes instances of them in a scene. The
 * calls by name load first and then go on to the calls by template, which meet in one helper that
 * checks the arguments, builds the objects, and renames and places the root.
 */
#include "engine/resources/Templates.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/RootedCache.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine::resources {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

RootedCache<std::unique_ptr<ObjectTemplate>>& cache() {
    static RootedCache<std::unique_ptr<ObjectTemplate>> templates;
    return templates;
}

// Without a pose the root keeps the local transform from its file.
GameObject* make(const ObjectTemplate& source, std::optional<Pose> pose, Transform* parent) {
    // Also guards front() below: a template has exactly one root, but a scene may have none.
    if (source.kind() != ObjectTemplate::Kind::Template) {
        Log::error("'" + source.name() + "' is a scene, not a template");
        return nullptr;
    }
    if (parent && !parent->isAlive()) {
        Log::error("Template '" + source.name() + "' was not instantiated: its parent was destroyed");
        return nullptr;
    }
    // A given parent decides the scene, even when another one is active.
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::current().activeScene();
    // Encloses the builder's own batch, so behaviours wake only after the root has its final name
    // and pose.
    Runtime::ActivationBatch batch(scene.runtime());
    GameObject* root = TemplateBuilder::build(source, scene, parent).front();
    root->setName(root->name() + "(Clone)");
    if (pose) root->transform().setPositionAndRotation(pose->position, pose->rotation);
    return root;
}

}  // namespace

// The cache keeps ownership, so callers only borrow the pointer. Entries are kept by root as well
// as name, so moving the resource root leads to a fresh read.
const ObjectTemplate* Templates::load(std::string_view name) {
    if (auto* cached = cache().find(name)) return cached->get();
    auto read = ObjectTemplate::read(name, ObjectTemplate::Kind::Template);
    // Failures are not cached: the next call tries the file again and logs again.
    if (!read) return nullptr;
    return cache().insert(name, std::move(read)).get();
}

GameObject* Templates::instantiate(std::string_view name, Vector3 position, Quaternion rotation, Transform* parent) {
    const ObjectTemplate* source = load(name);
    return source ? instantiate(*source, position, rotation, parent) : nullptr;
}

GameObject* Templates::instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    return make(source, Pose{position, rotation}, parent);
}

GameObject* Templates::instantiate(std::string_view name, Transform* parent) {
    const ObjectTemplate* source = load(name);
    return source ? instantiate(*source, parent) : nullptr;
}

GameObject* Templates::instantiate(const ObjectTemplate& source, Transform* parent) {
    return make(source, std::nullopt, parent);
}

}  // namespace engine::resources
