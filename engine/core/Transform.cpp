/*
 * Derives world values from local ones on each call by walking up the parent chain, so a read
 * costs more the deeper the transform sits. World setters convert into the parent's space and
 * finish in the local setters. Re-parenting edits the sibling lists, which are the parent's
 * children_ or the scene's roots_, and hands the object to another scene when the new parent lives
 * there.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/EraseLast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A zero parent scale cannot be undone, so the result is 0 instead of an infinity or NaN.
float safeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotation, so skew from a rotated child under an unevenly
    // scaled parent is not represented.
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
}

void Transform::setUp(Vector3 up) { setRotation(Quaternion::fromToRotation(Vector3::up(), up)); }

void Transform::setForward(Vector3 forward) { setRotation(Quaternion::lookRotation(forward)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }

Vector3 Transform::inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }

Vector3 Transform::transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }

Vector3 Transform::inverseTransformVector(Vector3 v) const { return worldToLocalMatrix().multiplyVector(v); }

void Transform::translate(Vector3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) { applyRotation(Quaternion::euler(eulerDegrees), space); }

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    applyRotation(Quaternion::angleAxis(degrees, axis), space);
}

void Transform::applyRotation(Quaternion q, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Turns the offset from the point: (1, 0, 0) turned 180 degrees about y around the origin
    // lands at (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 forward = target - position();
    // A target at the own position gives no direction, so the rotation stays.
    if (forward.sqrMagnitude() == 0) return;
    setRotation(Quaternion::lookRotation(forward, worldUp));
}

Transform::~Transform() {
    // Keeps the scene's changed list free of pointers to dead transforms.
    if (notedIn_) notedIn_->forgetChanged(*this);
}

void Transform::noteChange() { gameObject().scene().noteChanged(*this); }

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // A cycle would make the walks up the parent chain endless.
    if (parent && (parent == this || parent->isChildOf(*this))) return false;
    // World values are read while parent_ is still the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();

    // Must precede the change of parent_, which decides the list that siblings() returns.
    detach();
    parent_ = parent;
    markChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        Scene& target = parent_->gameObject().scene();
        if (&target != &gameObject().scene()) target.adopt(gameObject());
    } else {
        gameObject().scene().roots_.push_back(this);
    }

    if (worldPositionStays) {
        setRotation(worldRotation);
        setPosition(worldPosition);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Dividing by the new parent's scale restores the size: world scale 6 under a parent of
        // scale 2 becomes local 3.
        setLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    gameObject().refreshActivation(wasActive);
    return true;
}

// Leaves parent_ as it is, so setSiblingIndex can insert into the same list afterwards.
void Transform::detach() {
    // Objects are mostly re-parented just after they were made, when they stand last among the roots.
    eraseLast(siblings(), this);
}

std::vector<Transform*>& Transform::siblings() { return parent_ ? parent_->children_ : gameObject().scene().roots_; }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// An empty path returns this transform. Each step takes the first live child of that name without
// backtracking, so "a/b" fails if the first "a" has no "b", even when a later "a" does. Inactive
// children match too.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->isAlive() && child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself here.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    // Removed first, so the index counts only the other siblings: moving A to 1 in [A, B, C] gives
    // [B, A, C].
    detach();
    auto& list = siblings();
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// The size still includes this transform, so with three siblings 3 is passed and clamped to 2.
void Transform::setAsLastSibling() { setSiblingIndex(siblings().size()); }

}  // namespace engine
