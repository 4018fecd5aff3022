#pragma once
// How a tween blends each value type between its start and end (the blend may leave [0, 1] for no curve here, but
// stays defined there).

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

template <class T>
struct Interpolation;

template <>
struct Interpolation<float> {
    static float blend(float a, float b, float t) { return math::lerpUnclamped(a, b, t); }
};
template <>
struct Interpolation<Vector2> {
    static Vector2 blend(Vector2 a, Vector2 b, float t) { return Vector2::lerpUnclamped(a, b, t); }
};
template <>
struct Interpolation<Vector3> {
    static Vector3 blend(Vector3 a, Vector3 b, float t) { return Vector3::lerpUnclamped(a, b, t); }
};
template <>
struct Interpolation<Vector4> {
    static Vector4 blend(Vector4 a, Vector4 b, float t) { return Vector4::lerpUnclamped(a, b, t); }
};
template <>
struct Interpolation<Color> {
    static Color blend(Color a, Color b, float t) { return Color::lerpUnclamped(a, b, t); }
};
// Along the shorter arc.
template <>
struct Interpolation<Quaternion> {
    static Quaternion blend(Quaternion a, Quaternion b, float t) { return Quaternion::slerpUnclamped(a, b, t); }
};

template <class T>
concept Tweenable = requires(T a, float t) {
    {Interpolation<T>::blend(a, a, t)};
};

}  // namespace engine
