#pragma once
// Tweens of a transform's local pose, run by the tween system of the transform's runtime. Each ends silently when
// the transform's object is destroyed, and is killed by TweenSystem::kill(transform).

#include "engine/anim/Tween.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;

Tween tweenLocalPosition(Transform& transform, Vector3 to, float duration);
// Along the shorter arc between the two rotations.
Tween tweenLocalRotation(Transform& transform, Quaternion to, float duration);
// Each Euler angle turns the shorter way round to its target, so (0, 350, 0) to (0, 10, 0) passes through 0.
Tween tweenLocalEulerAngles(Transform& transform, Vector3 toDegrees, float duration);
Tween tweenLocalScale(Transform& transform, Vector3 to, float duration);

}  // namespace engine
