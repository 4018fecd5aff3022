#pragma once
// Position, rotation and scale of a scene object, local to its parent, with ordered children.
// World values are derived from the parent chain on every read, so they are never stale.

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        markChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        markChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        markChanged();
    }
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    // Change stamps, so that a reader that mirrors world poses (physics) looks only when something moved. Every
    // change of a transform's local values or parent takes the next number of one process-wide count, and the
    // transform keeps the number of its last change. The count as a reader last saw it tells it whether any
    // transform changed since; changedSince(seen) whether this one's world pose may have (it or an ancestor).
    static std::uint64_t changeCount() { return changes_.load(std::memory_order_relaxed); }
    bool changedSince(std::uint64_t seen) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > seen) return true;
        return false;
    }
    // Stamps a change that moves no value but alters what the object is to such readers: its layer, its scene,
    // its destruction.
    void markChanged() { changedAt_ = changes_.fetch_add(1, std::memory_order_relaxed) + 1; }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    // World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    void setPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void setUp(Vector3 up);
    void setForward(Vector3 forward);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 transformPoint(Vector3 p) const;
    Vector3 inverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
    // Rotation and scale.
    Vector3 transformVector(Vector3 v) const;
    Vector3 inverseTransformVector(Vector3 v) const;

    void translate(Vector3 delta, Space space = Space::Self);
    void rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    // Turns forward toward the target with up as the hint.
    void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root, appended last). With worldPositionStays the world pose is kept,
    // otherwise the local values are. Refuses (returns false) to make an object its own ancestor.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    std::size_t childCount() const { return children_.size(); }
    // nullptr when out of range.
    Transform* getChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or by a path of names joined by '/'. nullptr when missing.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    std::vector<Transform*>& siblings();
    void detach();
    // Turns by q about the object's own axes (Self) or the world's.
    void applyRotation(Quaternion q, Space space);

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changedAt_ = 0;

    static inline std::atomic<std::uint64_t> changes_{0};
};

}  // namespace engine
