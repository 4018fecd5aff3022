#pragma once
// Position, rotation and scale of a scene object, local to its parent, with ordered children.
// World values are derived from the parent chain on every read, so they are never stale.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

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

    // Tells the scene that this transform changed, so that a reader that mirrors world poses (physics) looks at it
    // and what is below it, and at nothing else. Called by every change of the local values or the parent, and by
    // changes that move no value but alter what the object is to such readers: its layer, its scene, its
    // destruction. The scene lists the transform once until the reader takes the list.
    void markChanged() {
        if (!notedIn_) noteChange();
    }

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

    void noteChange();
    std::vector<Transform*>& siblings();
    void detach();
    // Turns by q about the object's own axes (Self) or the world's.
    void applyRotation(Quaternion q, Space space);

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Scene* notedIn_ = nullptr;   // the scene that lists this transform as changed
    std::size_t notedSlot_ = 0;  // its place in that list
};

}  // namespace engine
