/*
 * Keeps a scene's objects in two lists: objects_ owns them in arbitrary order, while roots_ holds
 * the parentless transforms in hierarchy order. Finds walk down from roots_ and never read
 * objects_. A third list, changed_, collects transforms until takeChangedTransforms hands them
 * over. Each object remembers its slot in objects_ and each noted transform its slot in changed_,
 * so both can be removed without a search.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Objects go before the services they may still use while being destroyed.
    roots_.clear();
    // A transform that is still noted calls forgetChanged on this scene as it dies; changed_
    // outlives the destructor body, so that works.
    objects_.clear();
    services_.clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    GameObject& object = own(std::make_unique<GameObject>(*this, std::move(name)));
    // Every object starts as a root, because setParent first detaches it from its current sibling
    // list. A parent in another scene then moves it there through adopt.
    roots_.push_back(&object.transform());
    if (parent) {
        object.transform().setParent(parent, false);
        // Under a parent that is already destroyed the object dies with it, so no reference outlives it.
        if (!parent->isAlive()) object.markDestroyed();
    }
    return object;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_)
        if (t->isAlive()) out.push_back(&t->gameObject());
    return out;
}

void Scene::visit(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(Transform&)> walk = [&](Transform& t) {
        GameObject& o = t.gameObject();
        if (!o.isAlive()) return;
        // Returning here skips the whole subtree, so an active child of an inactive object is not
        // visited either.
        if (!includeInactive && !o.activeSelf()) return;
        fn(o);
        for (std::size_t i = 0; i < t.childCount(); ++i) walk(*t.getChild(i));
    };
    // The copy lets fn change roots_ without breaking this loop.
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) walk(*root);
}

std::vector<GameObject*> Scene::allObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    visit([&](GameObject& o) { out.push_back(&o); }, includeInactive);
    return out;
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        // Roots sharing the name are tried in turn until one holds the rest of the path.
        for (Transform* root : roots_) {
            GameObject& o = root->gameObject();
            if (!o.isAlive() || !o.activeInHierarchy() || o.name() != rootName) continue;
            if (Transform* t = root->find(nameOrPath.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    visit(
        [&](GameObject& o) {
            // The walk has no early exit, so this test is what keeps the first match.
            if (!found && o.name() == nameOrPath) found = &o;
        },
        false);
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visit(
        [&](GameObject& o) {
            if (!found && o.compareTag(tag)) found = &o;
        },
        false);
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    visit(
        [&](GameObject& o) {
            if (o.compareTag(tag)) out.push_back(&o);
        },
        false);
    return out;
}

GameObject& Scene::own(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<GameObject> Scene::release(GameObject& object) {
    std::size_t slot = object.sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != &object) return nullptr;
    // Order among owned objects means nothing (finds walk the hierarchy), so the last one fills the gap.
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // When the object was last, its entry is now null and the slot update would go through it.
    // Otherwise [A, B, C] without A becomes [C, B], with C at slot 0.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return owned;
}

void Scene::adopt(GameObject& object) {
    Scene& from = object.scene();
    if (&from == this) return;
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        // The old scene's reader must not receive a transform that has moved away.
        if (o.transform().notedIn_ == &from) from.forgetChanged(o.transform());
        if (auto owned = from.release(o)) own(std::move(owned));
        o.scene_ = this;
        for (Transform* child : o.transform().children()) move(child->gameObject());
    };
    move(object);
    ++from.departures_;
    // Marked after scene_ has changed, since noteChange finds the list through the object's scene.
    object.transform().markChanged();
}

void Scene::takeChangedTransforms(std::vector<Transform*>& into) {
    into.clear();
    into.swap(changed_);
    // Clearing this keeps a later destructor from using a slot of the emptied list.
    for (Transform* transform : into) transform->notedIn_ = nullptr;
}

void Scene::noteChanged(Transform& transform) {
    transform.notedIn_ = this;
    transform.notedSlot_ = changed_.size();
    changed_.push_back(&transform);
}

void Scene::forgetChanged(Transform& transform) {
    // The order of the list means nothing, so the last entry fills the gap.
    Transform* last = changed_.back();
    changed_[transform.notedSlot_] = last;
    last->notedSlot_ = transform.notedSlot_;
    changed_.pop_back();
    transform.notedIn_ = nullptr;
}

void Scene::eraseDestroyed(GameObject& object) {
    // Detaching comes first, or the sibling list would keep a pointer to the deleted transform.
    object.transform().detach();
    release(object).reset();
}

}  // namespace engine
