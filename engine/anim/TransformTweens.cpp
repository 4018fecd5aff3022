/*
 * Each function pairs the getter and setter of one local pose property and hands them to the tween
 * system found through the transform's object, scene and runtime.
 */
#include "engine/anim/TransformTweens.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Adds the signed shorter turn to the start angle: from 350 to 10 the turn is 20, so t = 0.5 gives
// 360. Values may leave [0, 360) on the way, but the last step sets the target angles exactly as
// given.
struct EulerBlend {
    static Vector3 blend(Vector3 a, Vector3 b, float t) {
        return {a.x + math::deltaAngle(a.x, b.x) * t, a.y + math::deltaAngle(a.y, b.y) * t,
                a.z + math::deltaAngle(a.z, b.z) * t};
    }
};

TweenSystem& systemOf(Transform& transform) { return TweenSystem::of(transform.gameObject().scene().runtime()); }

}  // namespace

Tween tweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    // The lambdas keep this raw pointer, so it must also be passed as the target, whose loss ends
    // the tween before either lambda runs again.
    Transform* t = &transform;
    return systemOf(transform).to<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); }, to, duration);
}

Tween tweenLocalRotation(Transform& transform, Quaternion to, float duration) {
    Transform* t = &transform;
    return systemOf(transform).to<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->setLocalRotation(q); }, to, duration);
}

Tween tweenLocalEulerAngles(Transform& transform, Vector3 toDegrees, float duration) {
    Transform* t = &transform;
    // Uses add because to would pick the plain Vector3 blend, which takes the long way from 350 to
    // 10.
    return systemOf(transform).add<Vector3, EulerBlend>(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->setLocalEulerAngles(v); }, toDegrees, duration);
}

Tween tweenLocalScale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return systemOf(transform).to<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); }, to, duration);
}

}  // namespace engine
