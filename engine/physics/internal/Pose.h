#pragma once
// A transform's world pose as the physics world last saw it; comparing it with the transform tells whether
// the object moved since.

#include "engine/core/Transform.h"

namespace engine::physics::internal {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    static Pose of(const Transform& t) {
        // A root's world values are its local ones; reading them directly keeps the per-query scan cheap.
        if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
        return {t.position(), t.rotation(), t.lossyScale()};
    }
    bool operator==(const Pose&) const = default;
};

}  // namespace engine::physics::internal
